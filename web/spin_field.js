// A numeric edit box with up and down buttons. What is typed, the caret and the steps go to the
// game as moves; the text, its selection and its name come back in the game's view, so the field
// holds no number or rule of its own.

import { setAttr, showOpen, tr } from './dom.js';

// The one arrow button held down, repeating its step.
let heldTimer = 0;

function hold(repeat, { repeatDelay, repeatInterval }) {
  releaseHeld();
  heldTimer = setTimeout(() => {
    heldTimer = setInterval(repeat, repeatInterval);
  }, repeatDelay);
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
  // table: the game's window table, with the held buttons' timing and the longest text a field takes.
  constructor(box, { send, table, isDrawing }) {
    this.name = box.dataset.field;
    this.send = send;
    this.table = table;
    this.isDrawing = isDrawing;
    this.box = box;
    this.model = null;
    this.input = document.createElement('input');
    Object.assign(this.input, {
      id: this.name, type: 'text', autocomplete: 'off', spellcheck: false, maxLength: table.longestText,
    });
    this.input.setAttribute('role', 'spinbutton');
    this.input.setAttribute('inputmode', 'numeric');
    this.input.dataset.hint = box.dataset.hint;
    const arrows = document.createElement('div');
    arrows.className = 'arrows';
    this.up = this.arrowButton('up', tr('Up'), () => this.step(true));
    this.down = this.arrowButton('down', tr('Down'), () => this.step(false));
    arrows.append(this.up, this.down);
    box.append(this.input, arrows);
    this.listenToTyping();
  }

  step(up) {
    this.send(up ? 'stepUp' : 'stepDown', { name: this.name });
  }

  // The selection from its anchor to the caret.
  selection() {
    const { selectionStart: start, selectionEnd: end, selectionDirection: direction } = this.input;
    return direction === 'backward' ? { anchor: end, caret: start } : { anchor: start, caret: end };
  }

  listenToTyping() {
    const input = this.input;
    input.addEventListener('beforeinput', (event) => {
      // Dropped text would change the field without the focus or the typing rules.
      if (event.inputType === 'insertFromDrop') event.preventDefault();
    });
    for (const type of ['dragenter', 'dragover', 'drop']) {
      input.addEventListener(type, (event) => {
        event.preventDefault();
        if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
      });
    }
    // A text the game does not take (a paste of letters, say) is put back as the game holds it.
    input.addEventListener('input', () => {
      const { accepted } = this.send('edit', { name: this.name, text: input.value, ...this.selection() });
      if (!accepted && this.model) this.show(this.model);
    });
    const selected = () => {
      if (this.isDrawing() || document.activeElement !== input || !this.model) return;
      const { anchor, caret } = this.selection();
      if (anchor !== this.model.anchor || caret !== this.model.caret) this.send('select', { name: this.name, anchor, caret });
    };
    input.addEventListener('select', selected);
    input.addEventListener('selectionchange', selected);
    input.addEventListener('keyup', selected);
    input.addEventListener('pointerup', () => setTimeout(selected));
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
      if (!button.disabled) step();
    };
    button.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (button.disabled) return;
      steppedOnPress = true;
      step();
      hold(repeat, this.table);
    });
    button.addEventListener('pointerleave', releaseHeld);
    button.addEventListener('click', () => {
      if (steppedOnPress) steppedOnPress = false;
      else step();
    });
    return button;
  }

  // Shows the field's text, its name and its bounds.
  showText(model) {
    this.model = model;
    const input = this.input;
    if (input.value !== model.text) input.value = model.text;
    setAttr(input, 'aria-label', model.name);
    setAttr(input, 'aria-description', model.description);
    setAttr(input, 'aria-valuenow', String(model.value));
    setAttr(input, 'aria-valuemin', String(model.lower));
    setAttr(input, 'aria-valuemax', String(model.upper));
    setAttr(input, 'aria-valuetext', model.text);
  }

  // The selection, in the field that has the focus.
  showSelection() {
    const { model, input } = this;
    const { anchor, caret } = this.selection();
    if (!model || document.activeElement !== input || (anchor === model.anchor && caret === model.caret)) return;
    input.setSelectionRange(Math.min(model.anchor, model.caret), Math.max(model.anchor, model.caret),
      model.caret < model.anchor ? 'backward' : 'forward');
  }

  // Shows the field's part of the game's view.
  show(model) {
    this.showText(model);
    const input = this.input;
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
}
