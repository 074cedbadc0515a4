// What the player is told when one of the game's own files does not arrive: the line at the top
// of the page says which, instead of the window, which stays unusable.

// The lines below in the languages of the catalogues, written in as the site is built
// (page_texts.cmake), since the catalogues are read by the game's core, which may be what failed.
const TRANSLATIONS = /* page texts */ {};

// The first of the browser's languages the page's own lines are written in, as a catalogue names
// it ("de"); empty for English.
export function pageLanguage(languages = navigator.languages ?? [navigator.language]) {
  for (const tag of languages) {
    const name = String(tag).toLowerCase().split('-')[0];
    if (name === 'en') return '';
    if (TRANSLATIONS[name]) return name;
  }
  return '';
}

function translated(key, english) {
  return TRANSLATIONS[pageLanguage()]?.[key] ?? english;
}

// A file's name in an address or a message, as the site names it.
function fileNamed(text) {
  return String(text).match(/([\w-]+\.(?:js|wasm|css|html|txt))\b/)?.[1] ?? '';
}

// The file the browser's error names; where it names none (WebKit's "Importing a module script
// failed."), the first of the page's own scripts loaded so far that does not arrive when asked
// for again.
export async function failedFile(error) {
  const named = fileNamed(error?.message ?? error);
  if (named) return named;
  for (const entry of performance.getEntriesByType('resource')) {
    if (entry.initiatorType !== 'script' || new URL(entry.name).origin !== location.origin) continue;
    const response = await fetch(entry.name, { cache: 'no-store' }).catch(() => null);
    if (!response?.ok) return fileNamed(entry.name);
  }
  return '';
}

export async function tellLoadFailure(error) {
  console.error('Pilvo Dice: the game could not be loaded', error);
  const file = await failedFile(error);
  const line = document.getElementById('load-error');
  line.textContent = file
    ? translated('FileDidNotLoad', 'Pilvo Dice could not start: its file {file} did not load. Reload the page to try again.')
      .replace('{file}', file)
    : translated('SomeFileDidNotLoad',
      'Pilvo Dice could not start: one of its files could not be loaded or run. Reload the page to try again.');
  line.hidden = false;
  const window = document.getElementById('window');
  if (window) window.hidden = true;
  document.body.dataset.error = 'true';
}
