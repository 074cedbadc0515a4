// Start-up: loads the game, gives it the page's services, shows its first view with the focus on
// the first list, and routes the player's input to it one piece at a time.
import { failedFile, tellLoadFailure } from './load_failure.js';
import { buildMenus } from './menu_markup.js';
import { N_, tr, useTranslations } from './dom.js';
import { GameWindow } from './window.js';

let game = null;
let gameWindow = null;
let menus = null;
let ended = false;
let tooltips = true;
let pending = 0;
let chain = Promise.resolve();

// A move waits for the move before it to be shown to its end, message boxes included.
function send(command, ...args) {
  if (ended || !game) return Promise.resolve();
  return queue(command, () => showSteps(game.play(command, ...args)));
}

function queue(what, work) {
  ++pending;
  document.body.dataset.busy = 'true';
  chain = chain
    .then(work)
    .catch((error) => console.error(`Pilvo Dice: ${what} failed`, error))
    .finally(() => {
      // Whoever drives the page (a test, assistive technology) can tell when the game is idle.
      if (--pending === 0) delete document.body.dataset.busy;
    });
  return chain;
}

// The steps of a move in order: each message over the game as it stood when the message opened,
// what just happened in the round told in the box (the page behind a modal box says nothing),
// then the game after the move. The game after the move is kept at once, with the messages the
// player has still to close.
async function showSteps({ steps, quits, focus }) {
  const messages = steps.filter((step) => step.message).map((step) => step.message);
  keepGame(messages);
  for (const step of steps) {
    if (ended) return;
    if (!step.message) {
      update(step.view);
      continue;
    }
    const report = update(step.view, { tellReport: false });
    await showMessage(step.message, report);
    messages.shift();
    keepGame(messages);
  }
  if (focus && !ended) gameWindow.focusOn(focus);
  if (quits) terminate();
}

// A game in progress outlives a reload of the page: it is kept in the browser after every input,
// and the page goes on with it when it starts again. A page given its seed replays a game and
// neither keeps nor takes one.
const KEPT_GAME = 'pilvo-dice.game';
const keepsGames = () => seedFromUrl() === undefined;
const KEPT_UNREAD = N_('The game kept from before could not be read; a new game has started.');

// The messages a move shows are kept beside its game until each is closed, so that a reload with
// a message open shows the message again over the game the move left, never playing the move
// again with new dice.
const KEPT_MESSAGES = 'pilvo-dice.messages';

function keepGame(messages) {
  if (!keepsGames()) return;
  const text = game.save();
  try {
    if (text) localStorage.setItem(KEPT_GAME, text);
    else localStorage.removeItem(KEPT_GAME);
    if (messages.length > 0) localStorage.setItem(KEPT_MESSAGES, JSON.stringify(messages));
    else localStorage.removeItem(KEPT_MESSAGES);
  } catch (error) {
    console.warn('Pilvo Dice: the game is not kept for a reload', error);
  }
}

function keptGame() {
  try {
    return keepsGames() ? localStorage.getItem(KEPT_GAME) : null;
  } catch {
    return null;
  }
}

// Only a list of texts is taken; anything else kept there is dropped.
function keptMessages() {
  try {
    const messages = JSON.parse(localStorage.getItem(KEPT_MESSAGES) ?? '[]');
    return Array.isArray(messages) ? messages.filter((m) => typeof m === 'string' && m) : [];
  } catch {
    return [];
  }
}

// Returns the report of the round the view holds; the window tells it to screen readers unless it
// is to be told in a message box.
function update(view, { tellReport = true } = {}) {
  gameWindow.update(view, { tellReport });
  menus?.showLevels(view.levels);
  return view.report;
}

// The message box is not needed for the first frame; it loads just after.
let dialogs = null;

function loadDialogs() {
  dialogs ??= import('./dialogs.js');
  return dialogs;
}

function isMessageOpen() {
  return document.getElementById('message').open;
}

async function showMessage(text, report) {
  return (await loadDialogs()).showMessage(text, report);
}

let help = null;

async function openHelp() {
  help ??= import('./help.js').then((module) => module.createHelp({
    showMessage,
    onClose: () => { if (!ended) gameWindow.focus.restore(); },
  }));
  try {
    (await help).present();
  } catch (error) {
    help = null;
    console.error('Pilvo Dice: help failed', error);
    // A missing contents file has been told already; any other file the help needs is told here.
    const file = failedFile(error);
    if (file) await showMessage(`The help could not be opened: its file ${file} did not load.`);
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

const services = {
  setTooltipsEnabled(on) {
    tooltips = on;
    gameWindow?.setTooltips(on);
  },
  showHelp() {
    openHelp();
  },
};

// Keys of the whole window: Alt and an access letter, the boss keys, Tab going round.
function keyDown(event) {
  if (ended || isMessageOpen() || event.defaultPrevented) return;
  const active = document.activeElement;
  if (active && active !== document.body && !gameWindow.client.contains(active)) return;
  if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
    gameWindow.wrapTab(event);
    return;
  }
  const plain = !event.ctrlKey && !event.metaKey;
  const letter = event.key.length === 1 ? event.key.toLowerCase() : (event.code.match(/^Key(.)$/)?.[1].toLowerCase() ?? '');
  if (event.altKey && plain && letter) {
    if (menus?.openByLetter(letter)) {
      event.preventDefault();
    } else if (letter === gameWindow.buttonLetter) {
      event.preventDefault();
      gameWindow.pressButton();
    }
    return;
  }
  const n = '123'.indexOf(event.key) + 1;
  const typing = gameWindow.focus.isField(event.target);
  if (n > 0 && plain && !event.altKey && !typing && gameWindow.view?.bossKeys) {
    event.preventDefault();
    send('die', n);
  }
}

// Messages left open by a reload come back, over the game as it stands.
function showKeptMessages(messages) {
  if (messages.length === 0) return;
  const view = game.view();
  queue('kept messages', () => showSteps({
    steps: [...messages.map((message) => ({ view, message })), { view }], quits: false,
  }));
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

async function start() {
  const { loadGame } = await import('./core.js');
  game = await loadGame({ seed: seedFromUrl(), ...services });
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
  gameWindow = new GameWindow({
    send, isIdle: () => pending === 0, acceptsTyped: (c) => game.acceptsTyped(c), dieShape: game.dieShape(), table,
  });
  gameWindow.setTooltips(tooltips);
  document.addEventListener('keydown', keyDown);
  document.getElementById('restart').addEventListener('click', () => location.reload());
  await nextTask();
  const shown = game.play('show');
  const kept = keptGame();
  const keptRead = kept !== null && game.load(kept);
  const keptUnread = kept !== null && !keptRead;
  // The whole first view is written before the window is shown and focused, so that its style
  // and layout are worked out once.
  const first = document.getElementById(shown.focus);
  gameWindow.focus.moveTo(first);
  gameWindow.update(keptRead ? game.view() : shown.steps.at(-1).view);
  if (keptUnread) gameWindow.showStatus(tr(KEPT_UNREAD), tr(KEPT_UNREAD), true);
  opening?.remove();
  live.hidden = false;
  gameWindow.fitTexts();
  live.classList.remove('loading');
  first.focus();
  await new Promise((resolve) => requestAnimationFrame(resolve));
  // The menus and the message box come in while the first frame is drawn; the page is ready for
  // the player once they are there.
  const [{ MenuBar }] = await Promise.all([import('./menus.js'), loadDialogs()]);
  menus = new MenuBar((item) => send('menu', item), () => gameWindow.focus.restore());
  menus.showLevels(gameWindow.view.levels);
  document.body.dataset.ready = 'true';
  if (keptRead) showKeptMessages(keptMessages());
  keepForOffline();
}

// The site is kept in the browser for play without the network, once the game has started, so
// that the copying never holds the start back. A browser that cannot keep it plays on as it is.
function keepForOffline() {
  navigator.serviceWorker?.register('service_worker.js')
    .catch((error) => console.warn('Pilvo Dice: the game is not kept for offline play', error));
}

start().catch(tellLoadFailure);
