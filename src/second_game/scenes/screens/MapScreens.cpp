/*
 * Builds two views of the town from above: a small one in the corner of the screen and a larger
 * one in a hidden dialog. Each has its own overhead camera that draws into a texture, a picture
 * that shows this texture, and markers that AddPlaces lays over the picture for the same camera.
 * The zoom buttons act on the Minimap script beside the small view's camera, while the large
 * view's camera and dialog are handed to the hud.
 */
#include "second_game/scenes/screens/MapScreens.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/GameLayers.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/MapMarker.h"
#include "second_game/ui/Minimap.h"

namespace Quendal
{

namespace
{
// The camera looks straight down without perspective, so a place keeps its scale wherever it lies
// in the picture. The size is half the height of the view: 35 covers 70 metres from top to bottom,
// 16 covers 32.
Camera& AddOverheadCamera(Node& node, int width, int height, float halfHeightInMetres)
{
    Camera& camera = node.SetPose({0, 22, -3.5f}, Euler(90, 0, 0)).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = halfHeightInMetres;
    // What is on other layers does not appear in the texture and can show only through a marker.
    camera.layers = LayerMask::Of({GameLayers::Buildings, GameLayers::Ground});
    camera.background = Palette::Leaf;
    camera.target = Texture::Create(width, height);
    return camera;
}

// The camera must be the one whose texture the picture shows, since the markers are tied to it.
// With names, a place is a labelled chip; without, it is a disc of 26 units with just the icon,
// which suits the small picture.
void AddPlaces(Node& picture, Camera& camera, const ScreenWiring& wiring, bool withNames)
{
    const auto mark = [&](const char* anchor, std::string_view icon, std::string name, Color color) {
        Node& marker = withNames ? *kit::Chip(picture, icon, std::move(name), color).At(Anchor::Center).node
                                 : *kit::Shape(picture, color, {.radius = ImageStyle::Round, .border = 2})
                                        .At(Anchor::Center)
                                        .Size(26, 26)
                                        .node;
        // The chip was given its icon when it was made, but the plain disc still needs one.
        if (!withNames)
            kit::Icon(marker, icon, 17, Palette::White).At(Anchor::Center);
        marker.Add<MapMarker>(camera, wiring.town.Require(anchor));
    };
    // The first argument is the name of a node that must exist in the town, and the third is what
    // the player reads.
    mark("Dirt2", "storefront", "Shop", Palette::Teal);
    mark("Supplier", "local_shipping", "Supplier", Palette::Blue);
    mark("Bed", "bed", "Home", Palette::Berry);
    mark("IncomingOrderBoxPoint", "inventory_2", "Yard", Palette::Slate);

    const auto you = kit::Shape(picture, Palette::Accent, {.radius = ImageStyle::Round, .border = 2})
                         .At(Anchor::Center)
                         .Size(28, 28);
    kit::Icon(you, "navigation", 20, Palette::White).At(Anchor::Center);
    // This marker follows the hero's node and is the only one that also shows a heading.
    you.node->Add<MapMarker>(camera, wiring.hero.node).showsHeading = true;
}
}

void BuildMinimap(Node& screen, Node& layer, const ScreenWiring& wiring)
{
    Camera& camera = AddOverheadCamera(screen.Child("MinimapCamera"), 320, 320, 35);
    Minimap& minimap = camera.node->Add<Minimap>();
    minimap.player = wiring.hero.node;

    // The town is small, so the window shows only the middle of what the camera sees.
    const auto frame = kit::Shape(layer, Palette::White, {.radius = 10, .shadow = 8})
                           .Named("Minimap")
                           .At(Anchor::TopRight, {20, 20})
                           .Size(176, 176);
    const auto window = kit::Area(frame).Stretch(5);
    // The window is 176 - 2 * 5 = 166 units wide and the picture 300, so without clipping the
    // picture would spill over the frame. About 55 percent of each side is visible, some 39 of the
    // 70 metres at the starting zoom.
    window.widget->clipsChildren = true;
    const auto picture = kit::Picture(window, {}, 300).At(Anchor::Center);
    picture.image->texture = camera.target;
    AddPlaces(picture, camera, wiring, false);

    // Buttons big enough for a thumb would hide the map, so they stand beside it.
    const bool isMobile = wiring.game.IsMobile();
    const float buttonSize = isMobile ? kit::ThumbSize : 34;
    // On mobile the row hangs on the layer, 212 units from the right: 20 of margin, 176 of frame
    // and a gap of 16. Otherwise it hangs on the frame, where 34 + 120 + 34 = 188 units let the
    // buttons stick out 6 on either side, and -8 lowers them past the bottom edge.
    const auto zoom = (isMobile ? kit::Row(layer, {.gap = 10}).At(Anchor::TopRight, {212, 84})
                                : kit::Row(frame, {.gap = 120}).At(Anchor::Bottom, {0, -8}))
                          .Named("Zoom");
    kit::IconButton(zoom, "remove", Palette::White, buttonSize)
        .Named("ZoomOut")
        .OnClick(&minimap, &Minimap::Click_ZoomOut);
    kit::IconButton(zoom, "add", Palette::White, buttonSize).Named("ZoomIn").OnClick(&minimap, &Minimap::Click_ZoomIn);
}

void BuildMap(Node& screen, Node& layer, const ScreenWiring& wiring)
{
    // The camera's node starts inactive, so the large texture is not drawn while the map is
    // closed. The hud keeps the node to switch it along with the panel.
    Camera& camera = AddOverheadCamera(screen.Child("MapCamera").SetActive(false), 1140, 660, 16);
    wiring.hud.MapPanelCamera = camera.node;

    // It leaves every button within reach, the minimap's too: with a mouse, this is when they can be clicked. So it
    // keeps between the joystick and the buttons on the right, below the bars, on the smallest screen there is.
    const auto dialog = kit::Dialog(layer, {.title = "Map", .icon = "map", .width = 610}).Hidden();
    dialog.frame.At(Anchor::Center, {-50, -62});
    // Both the dimming image and its touch target go, because an invisible backdrop would still
    // catch the clicks meant for the buttons behind it.
    dialog.backdrop.image->SetEnabled(false);
    dialog.backdrop.widget->parts.target->SetEnabled(false);
    dialog.close.Named("Close").OnClick(&wiring.hud, &GameCanvas::ToogleMap);
    wiring.hud.MapPanel = dialog.node;

    // The shape matches the texture's, 562 / 325 and 1140 / 660 both being about 1.73, so the town
    // is not stretched. Change the two sizes together.
    const auto picture = kit::Picture(dialog.body).Size(562, 325);
    picture.image->texture = camera.target;
    picture.image->style.radius = 16;
    AddPlaces(picture, camera, wiring, true);
}

}
