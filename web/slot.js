// A control that may close sits in a slot of its own; a closed slot skips its contents (see
// style.css), and the control carries the hidden attribute.

// Shows or hides a control in its slot.
export function showOpen(control, visible) {
  if (control.hidden === !visible) return;
  control.hidden = !visible;
  control.parentElement.classList.toggle('closed', !visible);
}

// Puts a control that may close into a slot of its own.
export function slot(control) {
  const place = document.createElement('div');
  place.className = 'slot';
  control.replaceWith(place);
  place.append(control);
}
