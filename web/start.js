// The opening window in the page is painted first; the game loads after that frame, so that
// nothing it fetches or compiles holds the frame back.
import { pageLanguage, tellLoadFailure } from './load_failure.js';

// Installed, the game takes its name and description from the manifest of the player's language.
const language = pageLanguage();
if (language) document.querySelector('link[rel="manifest"]').href = `manifest.${language}.webmanifest`;

requestAnimationFrame(() => setTimeout(() => import('./main.js').catch(tellLoadFailure)));
