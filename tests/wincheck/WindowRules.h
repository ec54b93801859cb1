// The rules an opened window keeps, read from its widget tree (boxes in
// screen coordinates, 1136x640):
//   overlap   no two visible texts, buttons or slots of the window overlap
//             where they show (a row partly scrolled out of its list is
//             judged by the part its list shows), except a widget riding on
//             another: a widget placed inside the other (a child or deeper:
//             the count on its slot, the badge on its icon, the caption on
//             its button) rides on it; nor does a button or slot drawn over
//             a shown picture (an image widget) hide part of it, but for a
//             rider, the plate it stands on, a backdrop it covers a corner
//             of, or the clear part of the picture; and no button, slot or
//             tab lies under a panel (a layout's colour or picture) or a
//             picture at least its size drawn over it (a mark or an icon
//             drawn on it rides on it); and no text crosses a bar (a
//             progress bar, or a strip picture at least three times as wide
//             as high: a plate, a track) that it does not stand on: a text
//             stands on a bar when it lies inside the bar's width with its
//             middle inside the bar's height (the figures on a life bar, the
//             line on its plate), and one half on a bar and half off it reads
//             on neither;
//   reach     no button, slot or tab has its centre, or most of its box,
//             taken by another widget of the window: a touch there would go
//             to that widget first (asked through the engine's hit query,
//             engine::touchTakersAt, which touches nothing), where the
//             control would take it;
//   row       a list row that takes taps takes them over its whole box: no
//             child inside it takes the touch of a part of it (a strip that
//             scrolls by itself, a panel taking touches), unless that child
//             is a control the row holds (a button, tab or slot);
//   inside    a text lies inside its panel or cell (its nearest sized
//             parent) and a button's caption (a text its button draws)
//             inside its button;
//   clip      no text, button or tab is cut by a clipping ancestor or by the
//             edge of the screen (the fitted window), but for a scroll view
//             cutting what lies in its scroll content: the player scrolls
//             the rest into view;
//   frame     every button, slot and tab lies inside its window's frame and on
//             the screen (one in a list's scroll content by the part the
//             list shows: the player scrolls the rest into view);
//   size      every button, slot and tab is at least 24 px wide and high;
//   picture   no shown picture (an image, a button's face, a panel's
//             background, a bar, a sprite) is the missing-picture
//             placeholder (its file is not there or cannot be read) or a
//             stand-in for art: a picture of one opaque colour where a shape
//             is meant, or a checkerboard of two colours (standInPicture);
//   body      the background of the window's content (a panel's colour or a
//             picture over half of the box its texts and controls take, or
//             the panel a list sits on, or the list's own) is opaque, or lies
//             on something opaque of the window that covers it, or is a
//             shade of at most kVeilOpacity of 255 (the world shows through
//             it dimmed, on purpose): a body a little short of opaque lets the
//             HUD and the window behind show through;
// A slot is a widget whose name says so ("slot", "Slot"); a tab a check box
// or radio button.
//
// And from the drawn frame (drawnTextFindings):
// (the frame may be larger or smaller than the design space: its pixels are
// found through the director's fitting)
//   drawn     every shown text, a button's caption too, puts glyphs on the
//             screen inside its box;
//   contrast  every shown text contrasts with what lies behind it at least
//             4.5:1 (3:1 from 24 px): its glyph colour against the pixels
//             under its glyphs in the frame drawn without the texts (panel,
//             picture or whatever shows through); an outlined text reads
//             where it stands out from its outline and the outline (at
//             3:1, as a shape's edge) from what lies behind it: a thin rim
//             that melts into the background leaves the glyph on it, and a
//             glyph that itself melts into the background (below 2:1, white
//             on gold) is carried only by a rim of 2 px from 17 px up.
//             Labels (texts drawn by a plain node) and buttons' captions
//             (against the button's face) are read the same way;
//   track     every shown progress bar lies on a track that stands out from
//             the body around it (drawnBarFindings); a full bar drawn under
//             another over its whole box is that bar's track.
//
// And of what floats over the screen for a while while a window is open (a
// banner, an effect, a card, a tip, a band; overlayFindings):
//   overlay   what of it is drawn after the window (over it) covers none of
//             the window's texts, buttons, slots and tabs where they show (a
//             clear part of its pictures covers nothing); drawn under the
//             window, or not drawn at all (it waits), it covers nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "tests/wincheck/LayoutRules.h"

namespace wincheck {

inline constexpr float kScreenWidth = 1136;
inline constexpr float kScreenHeight = 640;
inline constexpr float kMinTouch = 24;
// Boxes that share less than this (in each direction) only touch.
inline constexpr float kTouchSlack = 2;

// The box of a node's content in screen coordinates.
engine::Rect worldBox(const engine::Node& node);

// WCAG contrast ratio of two colours (1..21).
double contrastRatio(engine::Color3B a, engine::Color3B b);

// Every finding of a window: `view` is the window's layout root, `frame` its
// frame on the screen (normally the view's box).
std::vector<Finding> windowFindings(const std::string& window, engine::Node& view, const engine::Rect& frame);

// What makes a picture (the w x h part at x, y of `img`) a stand-in for
// art, or nullopt when it is art: one colour over all of it, opaque, at
// least kStandInSide in both directions (a thin line, a small dot or a
// translucent shade are pictures of one colour on purpose); a flat disc:
// the ellipse its box holds in one opaque colour, or in one colour inside a
// plain ring of another, at least kStandInDisc across (a notice dot is
// smaller); or a checkerboard: square cells of two colours in turn, those
// two colours covering most of what the picture shows, over all of it or
// as the fill of a shape with a clear surround (a word drawn over the board
// leaves it one).
inline constexpr int kStandInSide = 16;
inline constexpr int kStandInDisc = 24;
std::optional<std::string> standInPicture(const engine::RgbaImage& img, int x, int y, int w, int h);

// The picture findings of a window's shown widgets (the picture rule).
std::vector<Finding> pictureFindings(const std::string& window, engine::Node& view);

// The body findings of a window (the body rule).
std::vector<Finding> bodyFindings(const std::string& window, engine::Node& view);

// Draws the screen (the frame's pixels, rows top down, one pixel a design
// unit); false when it cannot.
using FrameCapture = std::function<bool(engine::RgbaImage&)>;

// The drawn and contrast findings of the texts of `view`: the screen is
// drawn as it is and again with the window's texts hidden (they are shown
// again afterwards).
std::vector<Finding> drawnTextFindings(const std::string& window, engine::Node& view, const FrameCapture& capture);

// The track findings of the shown progress bars of `view`: the screen is
// drawn with the bars hidden, and each bar's box shows a track (a colour or
// rim of its own) that stands out from the body around it; a bar drawn as
// its fill alone reads full at any percent where the fill matches the body,
// and empty cannot be told from the body.
std::vector<Finding> drawnBarFindings(const std::string& window, engine::Node& view, const FrameCapture& capture);

// The overlay findings of `overlayRoot` (named `overlay`) over the window
// whose layout root is `view` (the window on top).
std::vector<Finding> overlayFindings(const std::string& window, engine::Node& view, const std::string& overlay,
                                     engine::Node& overlayRoot);

}  // namespace wincheck
