// Opened from a folder (a file: address, as a player who unpacks the site's archive first tries),
// the page cannot load its game: browsers keep a module script, or the game's core, from such a
// page, and the window would stand there dead. This plain script, which a browser runs there all
// the same, says instead that the site must be served by a web server, and how, in the player's
// language; the page then starts nothing.
(function () {
  if (location.protocol !== 'file:') return;
  // The line in the languages of the catalogues, written in as the site is built (page_texts.cmake).
  const TRANSLATIONS = /* page texts */ {};
  const ENGLISH = 'Pilvo Dice must be served by a web server, not opened as a file. In its folder, run: ' +
    'python3 -m http.server --bind 127.0.0.1 8000 and open http://127.0.0.1:8000/';
  const languages = navigator.languages ?? [navigator.language];
  const name = languages.map((tag) => String(tag).toLowerCase().split('-')[0])
    .find((language) => language === 'en' || TRANSLATIONS[language]);
  const line = document.getElementById('file-address');
  line.textContent = TRANSLATIONS[name]?.FileAddress ?? ENGLISH;
  line.hidden = false;
  document.getElementById('window')?.setAttribute('hidden', '');
  document.documentElement.dataset.address = 'file';
})();
