// The UI utilities that nearly every window uses: widget lookup by name,
// greying, touch areas, text placement and fitting, stacking a panel's
// children, a busy spinner over a window and a point-in-triangle test; the
// screen fitting that decides, once at start-up, how much of the map the
// camera shows and how the picture is scaled, with the two global tables of
// screen factors it writes; and the two start-up screens (the flash screen
// and the launch splash). The bag's slot rows and its confirm window, which
// need the bag's classes, are declared with them (BagSlot.h,
// OpenSoltConfirmWin.h).
//
// Readers of the factors rely on fixScreen having run before they read them
// (the logic scene root is set up before any window is built). Nothing here
// is reset later. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace engine {
class EditBox;
class Layout;
class Node;
class PageView;
class Text;
}  // namespace engine

class GUIWindow;
class XLogicScene;

// Sizes in design units. `camera_*` and `viewPort_*` are written by fixScreen.
struct ScreenFactorsTable {
    // The standard screen width of the UI is 1135, not 1136.
    float standard_width = 1135.0f;
    float standard_height = 640.0f;
    float standard_half_width = 567.5f;
    float standard_half_height = 320.0f;
    // The part of the map the camera is meant to show.
    float min_scene_width = 1135.0f;
    float min_scene_height = 640.0f;
    float ui_width = 1135.0f;
    float ui_height = 640.0f;
    // The camera's visible size in map units.
    float camera_width = 1135.0f;
    float camera_height = 640.0f;
    // The viewport fixScreen chose; nothing before it has run.
    std::optional<float> viewPort_width;
    std::optional<float> viewPort_height;
};

// Ratios written by fixScreen; 0 until then. `ui_x` and `ui_y` are never written.
struct ScaleFactorsTable {
    // Window width / viewport width and window height / viewport height.
    float viewPort_x = 0.0f;
    float viewPort_y = 0.0f;
    // The larger of the two; nothing before fixScreen.
    std::optional<float> viewPort_scale;
    // Viewport width / standard width and viewport height / standard height.
    float viewPort_ui_x = 0.0f;
    float viewPort_ui_y = 0.0f;
    float ui_x = 0.0f;
    float ui_y = 0.0f;
};

inline ScreenFactorsTable GameScreenFactors;
inline ScaleFactorsTable GameScaleFactors;

namespace engineUIHelper {

// Does nothing.
void init();

// ---- lookup ----

// The widget of that name under `root` (the engine UI's search of a widget tree), or nothing.
engine::WidgetPtr seekWidgetByName(const engine::Node* root, std::string_view name);
// The node of that name anywhere in the tree under `root` (layout trees hold
// plain nodes too), or nothing. Callers must test the result.
engine::NodePtr findWidgetByName(const engine::Node* root, std::string_view name);
template <typename T>
std::shared_ptr<T> findWidgetByName(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(findWidgetByName(root, name));
}
// A layout file loaded through the resource loader (resourceHelper::loadCSB).
engine::LayoutResult createCSB(std::string_view path, bool bWithTimeline = false, bool bCache = true);
// Logs its name and drops the layout loader's cached files.
void onAppQuit();

// ---- widgets ----

// The grey drawing ("cs_gray") on the view, or back to normal drawing. A
// sprite takes the grey program state; a widget draws its images with the
// grey program. Nothing (logged) for no view.
void setIsGray(bool flag, engine::Node* view);
// The renderer's id of the grey program while a renderer exists.
std::optional<engine::ProgramId> grayProgramId();

// Replaces the text field that is the direct child `name` of `root` by an
// edit box of its size on "ui/common_/input_bg.png", with the field's anchor,
// position, fonts, colours and maximum length, capitals at the start of each
// sentence. Nothing (logged "ReplaceTextFieled Failed:<name>") without such a
// field; the tree is then unchanged.
std::shared_ptr<engine::EditBox> replaceTextField(engine::Node* root, std::string_view name);
// Shows the page at `index` at once.
void gotoPagePageView(engine::PageView* pageView, int index);

// The kind of touch area whose click the new-player guide can observe.
inline constexpr int kAreaKindInstruction = 2;
inline constexpr float kAreaDefaultWidth = 200.0f;
inline constexpr float kAreaDefaultHeight = 70.0f;
inline constexpr int kAreaZOrder = 1000;
// Adds an invisible touch area of (w, h) (200 by 70 when not given) to
// `parent`: at (x, y) when both are given, otherwise at the lower-left corner
// of the centre-anchored `widget`, stretching right and up; touch on, local
// z-order 1000; `onClick` as its click handler (the guide's observable one
// for kind 2). Gives the area (nothing, logged, without parent or widget).
std::shared_ptr<engine::Layout> addAreaToWidget(engine::Node* parent, engine::Node* widget,
                                                engine::Widget::ClickCallback onClick, int kind = 0,
                                                std::optional<float> x = std::nullopt,
                                                std::optional<float> y = std::nullopt,
                                                std::optional<float> w = std::nullopt,
                                                std::optional<float> h = std::nullopt);

// ---- texts ----

// Both anchors (0, 0.5); text2 right after text1 with `gap` between them. The
// y positions are untouched.
void adjustText(engine::Node* text1, engine::Node* text2, float gap);
// Moves both texts so that they sit side by side with `gap` between them,
// keeping their anchors.
void adjustText2(engine::Node* text1, engine::Node* text2, float gap);
inline constexpr float kAdaptFontSize = 18.0f;
// Font size 18 when the text would run past its parent's right edge (less
// room than its width + 5); a larger size is never restored.
void adaptTextSize(engine::Text* text);
// Inserts line breaks into the text's string so that no line is wider than
// `width` with the text's font; logs the new string.
void autoNewLine(engine::Text* text, float width);

// ---- panels ----

// Stacks the visible children top-down in the order of their y (highest
// first): the layout's height becomes the sum of their heights (or `height`),
// each child gets anchor (0, 1) and the running top as y (x untouched). With
// `height` the layout is centred vertically on the screen. Then `cb`.
void doLayout(engine::Node* layout, std::optional<float> height = std::nullopt,
              const std::function<void()>& cb = nullptr);

inline constexpr const char* kLoadingLayoutName = "loading_layout";
inline constexpr const char* kLoadingImage = "ui/common_/loading_bar.png";
inline constexpr int kLoadingLayoutZOrder = 999;
// A touch-blocking shield with a turning spinner over the window's view:
// (view width, view height - 60), or the rect's size at the rect's position.
void addLoadingLayout(GUIWindow& window, std::optional<engine::Rect> rect = std::nullopt);
void removeLoadingLayout(GUIWindow& window);

// ---- geometry ----

// True when p lies in the triangle a, b, c, vertices and edges included; a
// degenerate triangle holds no point.
bool PointinTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p);

// ---- screen fitting ----

// The screen fitting on the logic scene root, once at start-up: the design
// resolution 1136 x 640 by fixed width, or by fixed height when the frame is
// relatively wider; the viewport, the scales and the camera size into the
// factor tables; the root's viewport and scale.
void fixScreen(XLogicScene& root);
// A full-screen layout made at the design size, spread over the window the
// screen fitting gives (wider on wide screens, taller on 4:3): the layout
// takes the window's size and each of its children keeps its distance to
// the nearest edges (a child right of the middle third moves with the right
// edge, one in it by half the extra width; the same upwards). Nothing when
// the window is the design size or the layout already has the window's size.
void spreadToWindow(engine::Node& layout);
// The policy fixScreen chose; nothing before it has run.
std::optional<engine::ResolutionPolicy> getResolutionPolicy();

// ---- start-up screens ----

inline constexpr const char* kFlashLayerName = "Layer";
inline constexpr const char* kHealthAdvice =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";
// The flash screen, a loading screen built in code: background, the texts
// "state", "speed", "version" and "percent_0" (empty), the hidden bar frame
// "Image" with the bar "LoadingBar" at 0 percent, and the fixed health advice
// "tip_0". Scaled by viewPort_scale when fixScreen chose the fixed height.
std::shared_ptr<engine::Layout> createFlashWin();

inline constexpr const char* kLaunchLayerName = "launch_layer";
inline constexpr const char* kLaunchImage = "agentres/landscape_1.png";
inline constexpr const char* kLaunchMinVersion = "3.00.42";
inline constexpr float kLaunchSeconds = 1.0f;
// The launch splash: on a platform other than iPhone and iPad, with the image
// present and an application version ("apk_version") later than 3.00.42, the
// image is shown over `node_root` and fades out for one second; then it is
// removed and `launch_end_func` runs. Otherwise `launch_end_func` runs at
// once. The end function runs even when the splash was taken off the screen
// before its second was over.
void showLaunch(engine::Node* node_root, engine::Size winSize, std::function<void()> launch_end_func);
// > 0 when the dotted numeric version a is later than b, < 0 when earlier, 0
// when equal; missing parts count as 0, a part that is not a number as 0.
int CompareVersion(std::string_view a, std::string_view b);

// The factor tables and the chosen policy back to their values at load.
void reset();

}  // namespace engineUIHelper
