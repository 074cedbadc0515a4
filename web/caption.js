// Captions mark their access letter with '&', as the desktop's do.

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
