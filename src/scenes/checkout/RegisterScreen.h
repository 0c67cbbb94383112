#pragma once

#include "engine/Engine.h"

class BoxOfficeScreenUI;

/// The register's display, as a child of `root`.
BoxOfficeScreenUI& AddRegisterScreen(Node& root);
