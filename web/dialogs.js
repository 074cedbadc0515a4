// The game's message box: titled with the game's name, the text as written with its line breaks,
// one OK button. It is modal: nothing else in the page takes input while it is open, nor speaks:
// what the game tells a screen reader with the message is told in the box, before its text. Which
// keys close it, and when, is the game's: the box only shows and hides.
import { releaseHeld } from './spin_field.js';

const box = document.getElementById('message');
const report = document.getElementById('message-report');
const text = document.getElementById('message-text');
const ok = document.getElementById('message-ok');

// The player closing the box, by its button or by the browser's own Escape.
export function onClose(close) {
  ok.addEventListener('click', close);
  box.addEventListener('cancel', (event) => {
    event.preventDefault();
    close();
  });
}

export function isMessageOpen() {
  return box.open;
}

export function showMessage(message, told = '') {
  releaseHeld();
  report.textContent = told;
  text.textContent = message;
  if (!box.open) box.showModal();
  ok.focus();
}

export function hideMessage() {
  if (box.open) box.close();
}
