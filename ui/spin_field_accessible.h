// What assistive technology sees of a spin field: one spin button.
#pragma once

// Makes every spin field, from then on, one spin button for assistive technology: its value,
// bounds and step, its text, and increase and decrease actions; its edit box and buttons are no
// objects of their own. The edit box, which holds the focus, stands for the field, so a screen
// reader that follows the focus lands on the same spin button it finds in the window.
void installSpinFieldAccessibility();
