// A wide button panel of the default style, drawn at a fraction of its cost and to the same pixels.
#pragma once

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

// The default style paints a button's panel (the round's button, and each list's ground) with an
// antialiased gradient over the whole panel, the window's costliest drawing as it opens. Its
// gradient runs from top to bottom and its corners are small, so every column between the corners
// is the same: here the style paints a narrow panel of the same height and state, and its middle
// column is repeated across the width. Draws and returns true where that gives the style's own
// pixels: `base` is the default style, the panel is a button's, not flat, wide enough and drawn
// unscaled at one device pixel per pixel, as the style would then draw it from a picture too.
// Returns false, having drawn nothing, otherwise.
bool drawStretchedPanel(const QStyle& base, const QStyleOption* option, QPainter* painter, const QWidget* widget);
