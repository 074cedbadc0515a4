// The rules, compiled to WebAssembly, as the page sees them: the game's view, the player's moves
// with the steps that follow each, and the page's own services (tooltips, help) handed to the game.
import createCore from './pilvo_core.js';

// 64 bits of chance from the browser, unless the page asks for a seed (to replay a game).
function seedWords(seed) {
  if (seed === undefined || seed === null) return crypto.getRandomValues(new Uint32Array(2));
  const big = BigInt.asUintN(64, BigInt(seed));
  return [Number(big & 0xffffffffn), Number(big >> 32n)];
}

export async function loadGame({ seed, setTooltipsEnabled, showHelp }) {
  const core = await createCore({ platform: { setTooltipsEnabled, showHelp } });
  const [low, high] = seedWords(seed);
  core.start(low, high);
  return {
    view: () => core.view(),
    acceptsTyped: (codePoint) => core.acceptsTyped(codePoint),
    dieShape: () => core.dieShape(),
    windowTable: () => core.windowTable(),
    // The catalogues to look for, best first, for the browser's languages; none for English.
    catalogueNames: (languages) => core.catalogueNames(languages),
    // The game speaks the language of a catalogue's bytes; false for bytes that hold none.
    useCatalogue: (bytes) => core.useCatalogue(bytes),
    tr: (text) => core.tr(text),
    // The game as text after the last move; empty before the first.
    save: () => core.saveGame(),
    // Goes on with a game saved before; false, the game as it was, for a text that holds none.
    load: (text) => core.loadGame(text),
    // One move: { accepted, steps: [{ view, message }], quits }. Each step but the last shows a
    // message over its view; the last is the game after the move.
    play(command, ...args) {
      const [first, second] = args;
      const name = typeof first === 'string' ? first : '';
      const number = typeof first === 'number' ? first : 0;
      const entry = typeof second === 'number' ? second : -1;
      const text = typeof second === 'string' ? second : '';
      return core.play(command, name, number, entry, text);
    },
  };
}
