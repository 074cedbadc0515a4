// The opening window in the page is painted first; the game loads after that frame, so that
// nothing it fetches or compiles holds the frame back.
import { pageLanguage, tellLoadFailure } from './load_failure.js';

// Installed, the game takes its name and description from the manifest of the player's language;
// the page says its language from the start, so that no browser offers to translate it and a
// screen reader reads it with a voice of that language.
const language = pageLanguage();
if (language) {
  document.documentElement.lang = language;
  document.querySelector('link[rel="manifest"]').href = `manifest.${language}.webmanifest`;
}

// Opened from a folder, the page says only that it must be served (file_address.js).
if (document.documentElement.dataset.address !== 'file')
  requestAnimationFrame(() => setTimeout(() => import('./main.js').catch(tellLoadFailure)));
