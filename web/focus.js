// The window's focus control, as the desktop keeps it: the control that has the focus inside the
// game window, which stays when the page's focus passes elsewhere for a while (another window, a
// menu, a message box, the help window) and is taken back when it returns. Only a move from one
// control of the window to another is a real focus change, told to the game as a field left and
// a field entered.

export class FocusKeeper {
  constructor(client, { send, isField }) {
    this.client = client;
    this.send = send;
    this.isField = isField;
    this.current = null;
    this.tabbing = false;
    // The focus landing elsewhere in the window (a die, by script) passes, as leaving it does.
    client.addEventListener('focusin', (event) => {
      if (this.isControl(event.target)) this.moveTo(event.target, this.tabbing);
    });
    // A press on a disabled control takes the page's focus away to nowhere, where the desktop
    // leaves it alone: it is given back.
    client.addEventListener('pointerdown', (event) => {
      if (!event.target.closest(':disabled')) return;
      const kept = document.activeElement;
      setTimeout(() => {
        if (document.activeElement === document.body && kept !== document.body && kept.isConnected) kept.focus();
      });
    }, true);
    // A click on the page around the window is a click beside it, which leaves its focus alone.
    document.addEventListener('mousedown', (event) => {
      if (event.target === document.body || event.target === document.documentElement) event.preventDefault();
    });
    // Tab and Shift+Tab bring the focus in by the keyboard, which selects a field's text.
    document.addEventListener('keydown', (event) => { this.tabbing = event.key === 'Tab'; }, true);
    document.addEventListener('keyup', () => { this.tabbing = false; }, true);
    document.addEventListener('pointerdown', () => { this.tabbing = false; }, true);
  }

  isControl(element) {
    return element?.localName === 'select' || element?.id === 'Button1' || this.isField(element);
  }

  moveTo(element, byKeyboard = false) {
    if (element === this.current) return;
    const previous = this.current;
    this.current = element;
    if (this.isField(previous)) this.send('focusOut', previous.id);
    if (this.isField(element)) {
      // The game may rewrite the text on entering, so the selection is made after it; text the
      // player typed meanwhile stays as typed.
      let typed = false;
      const onInput = () => { typed = true; };
      element.addEventListener('input', onInput);
      this.send('focusIn', element.id).then(() => {
        element.removeEventListener('input', onInput);
        if (byKeyboard && !typed && document.activeElement === element) element.select();
      });
    }
  }

  // Whether the page's focus is with the game window, not in a menu, a dialog or the help.
  pageFocusInWindow() {
    const active = document.activeElement;
    return !active || active === document.body || this.client.contains(active);
  }

  // Gives a control the window's focus; the page's focus goes along while it is with the window.
  setFocus(element) {
    if (this.pageFocusInWindow()) element.focus();
    if (document.activeElement !== element) this.moveTo(element);
  }

  // The window's focus goes nowhere.
  clear() {
    const previous = this.current;
    this.moveTo(null);
    if (previous && document.activeElement === previous) previous.blur();
  }

  // Puts the page's focus back on the window's focus control, after a menu or the help window.
  restore() {
    if (this.current && !this.current.disabled && !this.current.hidden) this.current.focus();
    else document.activeElement?.blur();
  }
}
