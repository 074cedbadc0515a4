// One palette object for equal colours, so that controls share the style's cached drawings.
#pragma once

#include <QPalette>

// The style keeps what it draws keyed by, among others, the palette object it was handed. Each
// widget holds its own palette object even when its colours equal its neighbours', so none would
// reuse another's drawing; handed this instead, widgets of equal colours do. The result has the
// colours and the current colour group of `palette`.
QPalette sharedPalette(const QPalette& palette);
