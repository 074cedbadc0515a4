// What the player is told when one of the game's own files does not arrive: the line at the top
// of the page says which, instead of the window, which stays unusable.

// The file the browser's error names, as the site names it.
export function failedFile(error) {
  const url = String(error?.message ?? error).match(/([\w-]+\.(?:js|wasm|css|html|txt))\b/);
  return url ? url[1] : '';
}

export function tellLoadFailure(error) {
  console.error('Pilvo Dice: the game could not be loaded', error);
  const file = failedFile(error);
  const line = document.getElementById('load-error');
  line.textContent = file ? `Pilvo Dice could not start: its file ${file} did not load. Reload the page to try again.`
    : 'Pilvo Dice could not start: one of its files could not be loaded or run. Reload the page to try again.';
  line.hidden = false;
  const window = document.getElementById('window');
  if (window) window.hidden = true;
  document.body.dataset.error = 'true';
}
