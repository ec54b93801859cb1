// The material dialog: the box that offers the way to a missing material. For now it holds the least: its reset; the
// feature completes it.
// Game thread only.
#pragma once

class MaterialDialog {
public:
    MaterialDialog() = delete;

    // Reset: removes every open material dialog. Nothing of it is held yet.
    static void destroy() {}
};
