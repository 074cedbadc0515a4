// The rules, compiled to WebAssembly, as the page sees them: a view of everything to show, the
// player's input, and the page's own services (messages, tooltips, help, exit) handed to the game.
import createCore from './pilvo_core.js';

// 64 bits of chance from the browser, unless the page asks for a seed (to replay a game).
function seedWords(seed) {
  if (seed === undefined || seed === null) return crypto.getRandomValues(new Uint32Array(2));
  const big = BigInt.asUintN(64, BigInt(seed));
  return [Number(big & 0xffffffffn), Number(big >> 32n)];
}

export async function loadGame({ seed, showMessage, setTooltipsEnabled, showHelp, terminate }) {
  // While a handler waits on a message box the core cannot be called: the page is shown the game
  // as it stood when the message opened, as the desktop shows it.
  let standing = null;
  let standingText = '';
  const platform = {
    showMessage(text) {
      standing = core.view();
      standingText = core.saveGame();
      return showMessage(text);
    },
    setTooltipsEnabled, showHelp, terminate,
  };
  const core = await createCore({ platform });
  const [low, high] = seedWords(seed);
  core._pilvo_start(low, high);
  let busy = Promise.resolve();
  return {
    view: () => standing ?? core.view(),
    acceptsTyped: (codePoint) => standing === null && core.acceptsTyped(codePoint),
    dieShape: () => core.dieShape(),
    // The game as text, as it stands while a message box is open; empty while a rule is half done.
    save: () => (standing === null ? core.saveGame() : standingText),
    // Goes on with a game saved before; false, the game as it was, for a text that holds none.
    load: (text) => standing === null && core.loadGame(text),
    // Inputs run one after another: one that waits on a message box holds back the next.
    input(command, ...args) {
      const [first, second] = args;
      const name = typeof first === 'string' ? first : '';
      const number = typeof first === 'number' ? first : 0;
      const entry = typeof second === 'number' ? second : -1;
      const text = typeof second === 'string' ? second : '';
      const run = busy.then(() => core.ccall('pilvo_input', 'number',
        ['string', 'string', 'number', 'number', 'string'], [command, name, number, entry, text],
        { async: true })).finally(() => { standing = null; });
      busy = run.catch(() => {});
      return run;
    },
  };
}
