// The opening window in the page is painted first; the game loads after that frame, so that
// nothing it fetches or compiles holds the frame back.
import { tellLoadFailure } from './load_failure.js';

requestAnimationFrame(() => setTimeout(() => import('./main.js').catch(tellLoadFailure)));
