// A numeric edit box with up and down buttons. Typing reaches the game unclamped; leaving the field,
// stepping and the buttons go through the game's own rules, so the field holds no number of its own.

import { setAttr, showOpen, tr } from './dom.js';

// Qt's auto-repeat timing for held buttons, in milliseconds.
const REPEAT_DELAY = 300;
const REPEAT_INTERVAL = 100;

// What pasted text may hold: digits, signs and blanks. Anything else refuses the whole paste.
const PASTABLE = /^[0-9+\- ]*$/;

// The one arrow button held down, repeating its step.
let heldTimer = 0;

function hold(repeat) {
  releaseHeld();
  heldTimer = setTimeout(() => {
    heldTimer = setInterval(repeat, REPEAT_INTERVAL);
  }, REPEAT_DELAY);
  // The release may happen anywhere, also over a message box that opened meanwhile.
  window.addEventListener('pointerup', releaseHeld, { once: true, capture: true });
  window.addEventListener('pointercancel', releaseHeld, { once: true, capture: true });
  window.addEventListener('blur', releaseHeld, { once: true });
}

export function releaseHeld() {
  clearTimeout(heldTimer);
  clearInterval(heldTimer);
  heldTimer = 0;
}

export class SpinField {
  // box: the placeholder element of the field, naming it in data-field and its hint in data-hint.
  constructor(box, { send, acceptsTyped, isIdle }) {
    this.name = box.dataset.field;
    this.send = send;
    this.isIdle = isIdle;
    this.box = box;
    this.pendingEdits = 0;
    this.input = document.createElement('input');
    Object.assign(this.input, { id: this.name, type: 'text', autocomplete: 'off', spellcheck: false });
    this.input.setAttribute('role', 'spinbutton');
    this.input.setAttribute('inputmode', 'numeric');
    this.input.dataset.hint = box.dataset.hint;
    this.input.setAttribute('aria-description', box.dataset.hint);
    const arrows = document.createElement('div');
    arrows.className = 'arrows';
    this.up = this.arrowButton('up', tr('Up'), () => this.step(true));
    this.down = this.arrowButton('down', tr('Down'), () => this.step(false));
    arrows.append(this.up, this.down);
    box.append(this.input, arrows);
    this.listenToTyping(acceptsTyped);
  }

  step(up) {
    return this.send(up ? 'stepUp' : 'stepDown', this.name);
  }

  listenToTyping(acceptsTyped) {
    const input = this.input;
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
      event.preventDefault();
      this.step(event.key === 'ArrowUp');
    });
    input.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'insertFromDrop') {
        event.preventDefault();
      } else if (event.inputType === 'insertText' && event.data) {
        for (const ch of event.data) {
          if (!acceptsTyped(ch.codePointAt(0))) {
            event.preventDefault();
            return;
          }
        }
      }
    });
    input.addEventListener('paste', (event) => {
      if (!PASTABLE.test(event.clipboardData?.getData('text/plain') ?? '')) event.preventDefault();
    });
    // Dropped text would change the field without the focus or the typing rules.
    for (const type of ['dragenter', 'dragover', 'drop']) {
      input.addEventListener(type, (event) => {
        event.preventDefault();
        if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
      });
    }
    input.addEventListener('input', () => {
      ++this.pendingEdits;
      this.send('edit', this.name, input.value).finally(() => --this.pendingEdits);
    });
  }

  // A button steps at once when pressed, then again while held; the click that ends the press has
  // already been stepped for. A click without a press (from assistive technology) steps by itself.
  // The buttons never take the focus.
  arrowButton(className, label, step) {
    const button = document.createElement('button');
    Object.assign(button, { type: 'button', className, tabIndex: -1, id: `${this.name}-${className}` });
    button.setAttribute('aria-label', label);
    let steppedOnPress = false;
    const repeat = () => {
      // Steps wait for the game; a held button does not pile them up.
      if (this.isIdle() && !button.disabled) step();
    };
    button.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (button.disabled) return;
      steppedOnPress = true;
      step();
      hold(repeat);
    });
    button.addEventListener('pointerleave', releaseHeld);
    button.addEventListener('click', () => {
      if (steppedOnPress) steppedOnPress = false;
      else step();
    });
    return button;
  }

  // Shows the field's part of the game's view.
  show(model) {
    const input = this.input;
    // Text typed while earlier edits are still on their way is newer than the view.
    if (this.pendingEdits === 0 && input.value !== model.text) input.value = model.text;
    setAttr(input, 'aria-valuenow', String(model.value));
    setAttr(input, 'aria-valuemin', String(model.lower));
    setAttr(input, 'aria-valuemax', String(model.upper));
    setAttr(input, 'aria-valuetext', model.text);
    const off = !model.enabled;
    if (input.disabled !== off) {
      input.disabled = off;
      this.up.disabled = off;
      this.down.disabled = off;
      if (off) releaseHeld();
    }
    showOpen(this.box, model.visible);
    if (input.hidden !== !model.visible) input.hidden = !model.visible;
  }

  setName(name) {
    setAttr(this.input, 'aria-label', name);
  }
}
