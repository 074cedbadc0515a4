// A bet list's picks as the game takes them: every pick counts, also of the entry the list already
// shows, which fires no change, as the desktop's list tells that entry chosen again (and the game
// opens its field again). Each browser tells such a pick its own way:
// - Chromium ends a pick made in its open list with a click it sends the list itself, with no
//   press before it (detail 0), just after the change when there is one;
// - Firefox and WebKit send nothing, and while their list is open they leave Enter to the page,
//   which then takes the entry shown, as an open list takes the entry it marks. Firefox says when
//   its list is open (:open); WebKit cannot, so the list counts as open from the press that opens
//   it until it changes, loses the focus, is pressed again or closed by Escape or Tab.

const OPENING_KEYS = new Set(['ArrowDown', 'ArrowUp', 'F4']);
const CLOSING_KEYS = new Set(['Escape', 'Tab']);
const tellsOpen = CSS.supports('selector(:open)');
// Each watched list's handling of its keys, ahead of the game's own keys, which take Enter anywhere
// for nothing; one listener for them all, as the page makes its lists anew behind every message.
const keyHandlers = new WeakMap();
addEventListener('keydown', (event) => keyHandlers.get(event.target)?.(event), true);

// pick(): the move of picking the entry the list shows. isDrawing(): whether the page is writing
// the game's view into the list, whose changes are no pick.
export function watchPicks(list, pick, isDrawing) {
  let changed = false;
  let pressedOpen = false;
  const isOpen = () => (tellsOpen ? list.matches(':open') : pressedOpen);
  list.addEventListener('change', () => {
    pressedOpen = false;
    if (isDrawing()) return;
    changed = true;
    setTimeout(() => { changed = false; });
    pick();
  });
  list.addEventListener('click', (event) => {
    if (event.detail === 0 && !changed) pick();
  });
  list.addEventListener('mousedown', (event) => {
    if (event.button === 0 && !list.disabled) pressedOpen = !pressedOpen;
  });
  list.addEventListener('blur', () => { pressedOpen = false; });
  keyHandlers.set(list, (event) => {
    if (CLOSING_KEYS.has(event.key)) pressedOpen = false;
    else if (event.altKey && OPENING_KEYS.has(event.key)) pressedOpen = true;
    if (event.key !== 'Enter' || !isOpen()) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    // The list is closed as an open list closes itself: the focus leaves it and comes back.
    list.blur();
    list.focus();
    pick();
  });
}
