// The rules, compiled to WebAssembly, as the page sees them: the step to show, the player's moves
// and keys with what follows each, how the window's texts fit, and the kept game.
import createCore from './pilvo_core.js';

// 64 bits of chance from the browser, unless the page asks for a seed (to replay a game).
function seedWords(seed) {
  if (seed === undefined || seed === null) return crypto.getRandomValues(new Uint32Array(2));
  const big = BigInt.asUintN(64, BigInt(seed));
  return [Number(big & 0xffffffffn), Number(big >> 32n)];
}

export async function loadGame({ seed }) {
  const core = await createCore();
  const [low, high] = seedWords(seed);
  core.start(low, high);
  return {
    // What the window shows now: { view, message }, the message empty when none is open.
    shown: () => core.shown(),
    // One move: { accepted, steps: [{ view, message }], quits, help, key, openMenu }. The first
    // step shows now; a step with a message stays until a 'closeMessage' move.
    play(command, { name = '', number = 0, entry = -1, text = '', anchor = -1, caret = -1 } = {}) {
      return core.play(command, name, number, entry, text, anchor, caret);
    },
    // A key pressed, { name, letter, shift, alt, ctrl, meta, repeat }, as a move.
    pressKey: (key) => core.pressKey(key),
    // What the key would do now: 'pass' (the control's own handling), 'refuse' or 'used'.
    keyUse: (key) => core.keyUse(key),
    dieShape: () => core.dieShape(),
    windowTable: () => core.windowTable(),
    // The labels placed in the desktop-sized window, by name, for their captions by name, text
    // measured by measure(text) in pixels.
    fitLabels: (captions, measure, lineHeight) => core.fitLabels(captions, measure, lineHeight),
    // What a closed list shows of its entry in the room it has.
    closedListText: (entry, room, shortRoom, measure) => core.closedListText(entry, room, shortRoom, measure),
    // The catalogues to look for, best first, for the browser's languages; none for English.
    catalogueNames: (languages) => core.catalogueNames(languages),
    // The game speaks the language of a catalogue's bytes; false for bytes that hold none.
    useCatalogue: (bytes) => core.useCatalogue(bytes),
    tr: (text) => core.tr(text),
    // The game as text after the last move, open messages included; empty before the first.
    save: () => core.saveGame(),
    // Goes on with a game saved before; false, the game as it was, for a text that holds none.
    load: (text) => core.loadGame(text),
    // How many moves the game has taken through every reload: a kept game with more is newer.
    generation: () => core.generation(),
  };
}
