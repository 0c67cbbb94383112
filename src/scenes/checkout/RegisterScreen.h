#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

/// The register's display, as a child of `root`.
BoxOfficeScreenUI& AddRegisterScreen(Node& root);
