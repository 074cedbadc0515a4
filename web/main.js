// Start-up: loads the game, shows the step it stands at, and hands the player's input to it: every
// move and every key goes through the game, whose answer is drawn. A game in progress is kept in
// the browser after every move and shared by every tab of the site.
import { failedFile, tellLoadFailure } from './load_failure.js';
import { buildMenus } from './menu_markup.js';
import { N_, tr, useTranslations } from './dom.js';
import { GameWindow } from './window.js';

let game = null;
let gameWindow = null;
let menus = null;
let dialogs = null;
let ended = false;
// The page's own message (the help missing a file) while one is open: closing it resolves this.
let pageMessageClosed = null;

// A move of the player's; returns the game's outcome. While another tab has moved the game on,
// this tab goes on with that game and the move is not played.
function send(command, args) {
  if (ended || !game) return { accepted: false, steps: [] };
  if (catchUp()) return { accepted: false, steps: [] };
  const outcome = game.play(command, args);
  act(outcome);
  return outcome;
}

function pressKey(key) {
  if (catchUp()) return;
  act(game.pressKey(key));
}

// Draws what the move led to, keeps the game, and does what the game asks of the page.
function act(outcome) {
  if (outcome.accepted && outcome.steps.length > 0) keepGame();
  if (outcome.help) openHelp();
  if (outcome.openMenu) menus?.openByName(outcome.openMenu);
  if (outcome.steps.length > 0) showStep(outcome.steps[0]);
  if (outcome.quits) terminate();
}

// A step with a message opens the message box over its view, with what the step tells a screen
// reader said in the box (the page behind a modal box says nothing); a step without one closes it.
function showStep({ view, message }, { tell = true } = {}) {
  gameWindow.update(view, { tell: tell && !message });
  menus?.showLevels(view.levels);
  if (message) {
    dialogs.showMessage(message, tell ? view.announce : '');
    // What the live region says would be read again as the box closes and the page wakes.
    gameWindow.clearTold();
    gameWindow.renewLists();
  } else if (dialogs.isMessageOpen() && !pageMessageClosed) {
    dialogs.hideMessage();
    if (!menus?.isOpen()) gameWindow.restoreFocus();
  }
}

// Keys of the whole window and of the game's messages: the game says which ones it uses.
function keyOf(event) {
  const named = {
    Tab: 'Tab', Enter: 'Enter', ' ': 'Space', Escape: 'Escape', ArrowUp: 'Up', ArrowDown: 'Down',
    ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown',
    Backspace: 'Backspace', Delete: 'Delete', Insert: 'Insert',
  };
  let name = named[event.key] ?? (/^F\d\d?$/.test(event.key) ? event.key : '');
  if (!name && [...event.key].length === 1) name = event.key;
  // The letter printed on the key, whatever a layout or a held Option key makes it type.
  const letter = event.code.match(/^(?:Key|Digit|Numpad)([A-Z0-9])$/)?.[1].toLowerCase() ?? '';
  if (!name) return null;
  return { name, letter, shift: event.shiftKey, alt: event.altKey, ctrl: event.ctrlKey, meta: event.metaKey, repeat: event.repeat };
}

function keyDown(event) {
  if (ended || !game || event.isComposing || event.defaultPrevented || pageMessageClosed) return;
  if (menus?.isOpen()) return;
  const inMessage = dialogs?.isMessageOpen();
  const active = document.activeElement;
  if (!inMessage && active && active !== document.body && !gameWindow.client.contains(active)) return;
  const key = keyOf(event);
  if (!key) return;
  const use = game.keyUse(key);
  if (use === 'pass') return;
  event.preventDefault();
  event.stopPropagation();
  if (use === 'used') pressKey(key);
}

// A game in progress outlives a reload of the page: it is kept in the browser after every move,
// its open messages with it, and the page goes on with it when it starts again. A page given its
// seed replays a game and neither keeps nor takes one. Every tab of the site plays the one kept
// game: a tab never writes over a game it has not seen, and goes on with the one another tab
// moved.
const KEPT_GAME = 'pilvo-dice.game';
// Kept by an earlier version beside its game; the game keeps its messages itself now.
const KEPT_MESSAGES = 'pilvo-dice.messages';
const keepsGames = () => seedFromUrl() === undefined;
const KEPT_UNREAD = N_('The game kept from before could not be read; a new game has started.');
// What this tab last kept or took of the kept game.
let keptText = null;

function storedGame() {
  try {
    return keepsGames() ? localStorage.getItem(KEPT_GAME) : null;
  } catch {
    return null;
  }
}

function keepGame() {
  if (!keepsGames()) return;
  const text = game.save();
  try {
    if (text) localStorage.setItem(KEPT_GAME, text);
    else localStorage.removeItem(KEPT_GAME);
    localStorage.removeItem(KEPT_MESSAGES);
    keptText = text;
  } catch (error) {
    console.warn('Pilvo Dice: the game is not kept for a reload', error);
  }
}

// A kept game's count of moves; a game kept by an earlier version counts none.
function generationOf(text) {
  return Number(text.match(/\ngeneration (\d+)\n/)?.[1] ?? 0);
}

// Another tab moved the game since this one last kept or took it: this one goes on with that game,
// as it stands there, messages open included. Returns whether it did.
function catchUp() {
  const stored = storedGame();
  if (stored === null || stored === keptText || generationOf(stored) < game.generation()) return false;
  if (!game.load(stored)) return false;
  keptText = stored;
  showStep(game.shown(), { tell: false });
  return true;
}

// The message box is not needed for the first frame; it loads just after.
let dialogsLoading = null;

function loadDialogs() {
  dialogsLoading ??= import('./dialogs.js').then((module) => {
    dialogs = module;
    module.onClose(() => {
      if (pageMessageClosed) pageMessageClosed();
      else send('closeMessage');
    });
    return module;
  });
  return dialogsLoading;
}

// One of the page's own messages, not the game's; resolves once the player has closed it.
async function pageMessage(text) {
  const box = await loadDialogs();
  return new Promise((resolve) => {
    pageMessageClosed = () => {
      pageMessageClosed = null;
      box.hideMessage();
      resolve();
      showStep(game.shown(), { tell: false });
    };
    box.showMessage(text);
  });
}

let help = null;

async function openHelp() {
  help ??= import('./help.js').then((module) => module.createHelp({
    showMessage: pageMessage,
    onClose: () => { if (!ended) gameWindow.restoreFocus(); },
  }));
  try {
    (await help).present();
  } catch (error) {
    help = null;
    console.error('Pilvo Dice: help failed', error);
    // A missing contents file has been told already; any other file the help needs is told here.
    const file = await failedFile(error);
    if (file) await pageMessage(`The help could not be opened: its file ${file} did not load.`);
  }
}

function terminate() {
  ended = true;
  window.close();
  // A tab the script did not open stays: it says the game is over and offers a new one.
  document.getElementById('window').hidden = true;
  for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
  document.getElementById('ended').hidden = false;
  document.getElementById('restart').focus();
}

function seedFromUrl() {
  const seed = new URLSearchParams(location.search).get('seed');
  return seed !== null && /^\d+$/.test(seed) ? BigInt(seed) : undefined;
}

// Lets the browser handle what waits (a tap, a frame) between the steps of the start, so that
// none of them holds it up for long.
function nextTask() {
  return new Promise((resolve) => setTimeout(resolve));
}

// The game speaks the first of the browser's languages it has a catalogue of, fetched alone;
// English needs none. The page's own texts follow.
async function speakTheBrowsersLanguage() {
  const languages = (navigator.languages ?? [navigator.language]).join(',');
  for (const name of game.catalogueNames(languages)) {
    const response = await fetch(`locale/${name}.mo`).catch(() => null);
    if (!response?.ok || !game.useCatalogue(new Uint8Array(await response.arrayBuffer()))) continue;
    document.documentElement.lang = name.replace('_', '-');
    useTranslations(game.tr);
    translatePage();
    return;
  }
}

// The texts written into the page itself (index.html), in the player's language.
function translatePage() {
  document.querySelector('meta[name="description"]').content = tr(N_('Pilvo Dice: bet against the house with three ' +
    'dice. One of them becomes the boss and changes the outcome; win by bringing the bank below its floor.'));
  document.querySelector('#ended p').textContent = tr(N_('The game has ended.'));
  document.getElementById('restart').textContent = tr(N_('Play again'));
  document.getElementById('message-ok').textContent = tr(N_('OK'));
}

// The first step: the kept game where there is one and it reads, else a new game.
function firstStep() {
  const kept = storedGame();
  game.play('show');
  if (kept !== null && game.load(kept)) {
    keptText = kept;
    return { step: game.shown(), unread: false };
  }
  keepGame();
  return { step: game.shown(), unread: kept !== null };
}

async function start() {
  const { loadGame } = await import('./core.js');
  game = await loadGame({ seed: seedFromUrl() });
  await speakTheBrowsersLanguage();
  await nextTask();
  // The live window is built out of sight before the picture of it the page opened with, whose
  // place it takes once it shows the game's first view.
  const template = document.getElementById('window-template');
  const live = template.content.firstElementChild.cloneNode(true);
  live.hidden = true;
  const opening = document.getElementById('window');
  (opening ?? template).before(live);
  const table = game.windowTable();
  buildMenus(live.querySelector('#menubar'), table.menus);
  gameWindow = new GameWindow({ send, dieShape: game.dieShape(), table, fit: game });
  document.addEventListener('keydown', keyDown, true);
  document.getElementById('restart').addEventListener('click', () => location.reload());
  addEventListener('storage', (event) => {
    if (event.key === KEPT_GAME && !ended && game) catchUp();
  });
  await nextTask();
  const { step, unread } = firstStep();
  // The whole first view is written before the window is shown and focused, so that its style
  // and layout are worked out once.
  gameWindow.update(step.view, { tell: false });
  if (unread) gameWindow.note(tr(KEPT_UNREAD));
  opening?.remove();
  live.hidden = false;
  gameWindow.fitTexts();
  live.classList.remove('loading');
  gameWindow.restoreFocus();
  await new Promise((resolve) => requestAnimationFrame(resolve));
  // The menus and the message box come in while the first frame is drawn; the page is ready for
  // the player once they are there.
  const [{ MenuBar }] = await Promise.all([import('./menus.js'), loadDialogs()]);
  menus = new MenuBar((item) => send('menu', { name: item }), () => gameWindow.restoreFocus());
  menus.showLevels(gameWindow.view.levels);
  if (step.message) showStep(step, { tell: false });
  document.body.dataset.ready = 'true';
  keepForOffline();
}

// The site is kept in the browser for play without the network, once the game has started, so
// that the copying never holds the start back. A browser that cannot keep it plays on as it is.
function keepForOffline() {
  navigator.serviceWorker?.register('service_worker.js')
    .catch((error) => console.warn('Pilvo Dice: the game is not kept for offline play', error));
}

start().catch(tellLoadFailure);
