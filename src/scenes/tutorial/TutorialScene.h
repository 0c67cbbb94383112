#pragma once

#include "engine/Engine.h"

/// The manager with its entries, tip and modal window; the anchors of the fixtures; the way line and the camera view.
void AddTutorial(Node& root, Node& store, Node& player);
/// The anchors, touch hints and panel of the HUD, once everything else is there.
void AddTutorialToHud(Node& hud);
/// The start-up service that draws the markers.
Node& BuildPointerSystem(Node& root);
void RegisterFingerTemplates();
