// Small helpers the window's parts share: the page's texts in the player's language, captions with
// access letters, controls that close in their slots, and attributes touched only when they change.

let lookUp = (text) => text;

// One of the page's own texts, in the player's language once the game has its catalogue.
export function tr(text) {
  return lookUp(text);
}

// Marks a text for the translators' template where it is written; tr() translates it where shown.
export const N_ = (text) => text;

export function useTranslations(translate) {
  lookUp = translate;
}

// Splits a caption with '&' before its access letter ('&&' is a plain '&').
export function accessCaption(caption) {
  let text = '', letter = '', at = -1;
  for (let i = 0; i < caption.length; ++i) {
    if (caption[i] === '&' && i + 1 < caption.length) {
      ++i;
      if (caption[i] !== '&' && at < 0) {
        at = text.length;
        letter = caption[i].toLowerCase();
      }
    }
    text += caption[i];
  }
  return { text, letter, at };
}

// The access letter a key pressed with Alt means: the letter or digit of the key's place, as the
// game takes it, for Option on a Mac makes the key type another character ("\u2020" for T, "\u00e7"
// for C) or wait as a dead key (N, I); without Alt, the character the key types.
export function accessKeyOf(event) {
  const place = event.code?.match(/^(?:Key|Digit|Numpad)([A-Z0-9])$/)?.[1].toLowerCase() ?? '';
  if (event.altKey && place) return place;
  return [...event.key].length === 1 ? event.key.toLowerCase() : place;
}

// Shows a caption in an element, its access letter underlined.
export function showCaption(element, caption) {
  const { text, at } = accessCaption(caption);
  if (at < 0) {
    element.textContent = text;
    return;
  }
  const underlined = document.createElement('u');
  underlined.textContent = text[at];
  element.replaceChildren(text.slice(0, at), underlined, text.slice(at + 1));
}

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

export function setAttr(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

export function setFlag(element, name, on) {
  if (element.hasAttribute(name) !== on) element.toggleAttribute(name, on);
}
