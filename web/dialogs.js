// The game's message box: titled with the game's name, the text as written with its line breaks,
// one OK button that Enter and Escape also press. It is modal: nothing else in the page takes
// input while it is open, nor speaks: what just happened in the round is told in the box, for
// screen readers only, before its text.
import { releaseHeld } from './spin_field.js';

const box = document.getElementById('message');
const report = document.getElementById('message-report');
const text = document.getElementById('message-text');
const ok = document.getElementById('message-ok');

ok.addEventListener('click', () => box.close());
box.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter' || event.target === ok) return;
  event.preventDefault();
  box.close();
});

export function isMessageOpen() {
  return box.open;
}

// Resolves when the player closes the box.
export function showMessage(message, roundReport = '') {
  releaseHeld();
  report.textContent = roundReport;
  text.textContent = message.replaceAll('\r\n', '\n');
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
    ok.focus();
  });
}
