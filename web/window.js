// The game window: shows each step of the game in the controls at their places and turns the
// player's clicks, picks, typing and focus into the game's moves. Where the focus goes, what a key
// does, how a text fits and what a screen reader hears are the game's; this only puts them on the
// page. Only what changed since the last view is touched.
import { accessCaption, setAttr, setFlag, showCaption, showOpen, slot } from './dom.js';
import { DieArt } from './dice.js';
import { watchPicks } from './list_pick.js';
import { SpinField } from './spin_field.js';

const LISTS = ['Bet1', 'Bet2', 'Bet3'];
// Where the page lays the window out for a phone (see style.css).
const PHONE_LAYOUT = '(max-width: 525.98px)';
// The width at a list's right end its drop-down arrow takes.
const ARROW_ROOM = 16;
// The controls that take the focus.
const CONTROLS = 'select, input, #Button1';

export class GameWindow {
  // send(command, args): a move. table: the game's window table. fit: the game's fitting of texts.
  constructor({ send, dieShape, table, fit }) {
    this.send = send;
    this.fit = fit;
    this.client = document.getElementById('client');
    this.giveHints(table.hints);
    this.button = document.getElementById('Button1');
    this.shown = {};
    this.view = null;
    this.drawing = false;
    this.measure = document.createElement('canvas').getContext('2d');
    this.fields = {};
    for (const control of this.client.querySelectorAll('.label, select, .spin')) slot(control);
    for (const box of this.client.querySelectorAll('.spin')) {
      const field = new SpinField(box, { send, table, isDrawing: () => this.drawing });
      this.fields[field.name] = field;
    }
    this.buildDice(new DieArt(dieShape));
    this.buildLists();
    this.buildButton();
    this.watchFocus();
    for (const element of this.client.querySelectorAll('select[data-hint]'))
      element.setAttribute('aria-description', element.dataset.hint);
    addEventListener('resize', () => this.fitTexts());
    // Clicks on the window's background or its labels leave the focus where it is.
    this.client.addEventListener('mousedown', (event) => {
      if (!event.target.closest(CONTROLS)) event.preventDefault();
    });
    document.addEventListener('mousedown', (event) => {
      if (event.target === document.body || event.target === document.documentElement) event.preventDefault();
    });
  }

  // A die says its hint as its name; a list and a field read theirs after their name.
  giveHints(hints) {
    for (const [name, hint] of Object.entries(hints)) {
      const element = this.client.querySelector(`#${name}, .spin[data-field="${name}"]`);
      element.dataset.hint = hint;
      if (element.classList.contains('die')) element.setAttribute('aria-label', hint);
    }
  }

  buildDice(art) {
    this.art = art;
    this.dice = [1, 2, 3].map((n) => {
      const element = document.getElementById(`Dice${n}`);
      const pips = art.build(element);
      element.addEventListener('click', () => this.send('die', { number: n }));
      return { element, pips };
    });
  }

  buildLists() {
    LISTS.forEach((id, i) => this.wireList(document.getElementById(id), i));
  }

  wireList(list, i) {
    watchPicks(list, () => this.send('pick', { number: i + 1, entry: list.selectedIndex }), () => this.drawing);
  }

  // A click presses the button, which it gives the focus as the desktop does.
  buildButton() {
    this.button.addEventListener('click', () => {
      if (this.view?.focus !== 'Button1') this.send('focus', { name: 'Button1' });
      this.send('button');
    });
  }

  // A control the player clicks (or reaches from outside the page by Tab) takes the focus by the
  // player's move; the page's own focus changes, and the focus going off to a menu, a message,
  // the help or another window, are not the player's moves. A press on a disabled control or on
  // nothing takes the page's focus away, where the desktop leaves it: it is given back.
  watchFocus() {
    let tabbing = false;
    document.addEventListener('keydown', (event) => { tabbing = event.key === 'Tab'; }, true);
    document.addEventListener('pointerdown', () => { tabbing = false; }, true);
    this.client.addEventListener('focusin', (event) => {
      const id = this.controlOf(event.target);
      if (this.drawing || !id || id === this.view?.focus) return;
      this.send('focus', { name: id, number: tabbing ? 1 : 0 });
    });
    this.client.addEventListener('pointerdown', (event) => {
      if (!event.target.closest(':disabled')) return;
      setTimeout(() => {
        if (document.activeElement === document.body) this.restoreFocus();
      });
    }, true);
  }

  controlOf(element) {
    if (!element?.matches?.(CONTROLS)) return '';
    return element.id;
  }

  // Whether the page's focus is with the game window, not in a menu, a dialog or the help.
  pageFocusInWindow() {
    const active = document.activeElement;
    return !active || active === document.body || this.client.contains(active);
  }

  // The page's focus on the view's control, or on none, while the page's focus is with the window;
  // a control not open yet takes it once it is.
  showFocus(view, { taken = false } = {}) {
    if (!taken && !this.pageFocusInWindow()) return;
    const target = view.focus ? document.getElementById(view.focus) : null;
    const active = document.activeElement;
    if (target === active) return;
    if (target && !target.disabled && !target.hidden) target.focus();
    else if (active && active !== document.body) active.blur();
  }

  // Once a modal box has opened over them, Chromium tells a screen reader a list's new entry from a
  // copy of its entries it no longer places in the page, which the reader ignores: the lists are
  // made anew behind the box, where nothing they do is heard.
  renewLists() {
    LISTS.forEach((id, i) => {
      const old = document.getElementById(id);
      const list = old.cloneNode(false);
      old.replaceWith(list);
      this.wireList(list, i);
      delete this.shown[id];
      delete this.shown[`${id} face`];
      if (this.view) this.showList(id, this.view.lists[id]);
    });
  }

  // Puts the page's focus back on the window's, after a menu, a message or the help.
  restoreFocus() {
    if (this.view) this.showFocus(this.view, { taken: true });
  }

  // The access letter of the button's caption, '' when it has none.
  get buttonLetter() {
    return this.view?.button.enabled ? accessCaption(this.view.button.caption).letter : '';
  }

  // Shows the view. What it tells a screen reader goes to the page's live region, unless a message
  // box tells it.
  update(view, { tell = true } = {}) {
    this.drawing = true;
    try {
      this.view = view;
      // A field's new text and bounds are told while it still has the focus, as it is left or
      // entered; then the focus leaves a control before it closes.
      for (const [name, field] of Object.entries(this.fields)) field.showText(view.fields[name]);
      this.showFocus(view);
      this.showButton(view.button);
      this.showLabels(view.labels);
      view.dice.forEach((model, i) => this.showDie(this.dice[i], model));
      LISTS.forEach((id) => this.showList(id, view.lists[id]));
      for (const [name, field] of Object.entries(this.fields)) field.show(view.fields[name]);
      for (const field of Object.values(this.fields)) field.showSelection();
      this.showStatus(view.status);
      if (tell) this.tell(view.announce);
      this.setTooltips(view.tooltips);
      this.showFocus(view);
    } finally {
      this.drawing = false;
    }
  }

  showLabels(labels) {
    let changed = false;
    for (const [id, model] of Object.entries(labels)) {
      const element = document.getElementById(id);
      changed ||= element.dataset.caption !== model.caption || element.hidden === model.visible;
      if (element.dataset.caption !== model.caption) {
        element.dataset.caption = model.caption;
        element.textContent = model.caption;
      }
      showOpen(element, model.visible);
      setFlag(element, 'disabled', !model.enabled);
    }
    if (changed) this.fitLabels();
  }

  // The texts of the labels and the closed lists, fitted to where the window's layout puts them.
  fitTexts() {
    this.fitLabels();
    this.fitLists();
  }

  // In the desktop-sized window every label goes where the game fits it, in the one font of the
  // labels; the phone's layout gives every label a row of its own.
  fitLabels() {
    if (this.client.closest('[hidden]') || !this.view) return;
    const labels = [...this.client.querySelectorAll('.label')];
    const desktop = !matchMedia(PHONE_LAYOUT).matches;
    for (const element of labels) {
      element.style.cssText = '';
      if (!desktop) element.textContent = element.dataset.caption;
    }
    if (!desktop) return;
    const style = getComputedStyle(labels[0]);
    this.measure.font = style.font;
    const captions = Object.fromEntries(labels.map((element) => [element.id, element.dataset.caption ?? '']));
    const lineHeight = Math.round(parseFloat(style.lineHeight) || labels[0].offsetHeight);
    const fits = this.fit.fitLabels(captions, (text) => this.measure.measureText(text).width, lineHeight);
    for (const element of labels) {
      const { left, top, text } = fits[element.id];
      if (element.textContent !== text) element.textContent = text;
      element.style.left = `${left}px`;
      element.style.top = `${top}px`;
    }
  }

  // A closed list whose entry is too long for it shows the entry's name shortened and its rate
  // whole, on a look-alike inside the list's border; the list itself, and what it says, keep the
  // entry.
  fitLists() {
    for (const id of LISTS) this.fitList(document.getElementById(id));
  }

  fitList(list) {
    list.nextElementSibling?.remove();
    if (list.hidden || this.client.closest('[hidden]')) return;
    const style = getComputedStyle(list);
    this.measure.font = style.font;
    // A list draws its entry from its left padding on, up to its border.
    const room = list.clientWidth - parseFloat(style.paddingLeft);
    // The game's entry, whose blanks the list shows as no-break spaces.
    const model = this.view?.lists[list.id];
    const entry = model?.items[model.selected] ?? '';
    const measure = (text) => this.measure.measureText(text).width;
    const shown = this.fit.closedListText(entry, room, room - ARROW_ROOM, measure);
    if (shown === entry) return;
    const face = document.createElement('span');
    face.className = list.disabled ? 'list list-face disabled' : 'list list-face';
    face.setAttribute('aria-hidden', 'true');
    face.textContent = shown;
    Object.assign(face.style, {
      left: `${list.offsetLeft + list.clientLeft}px`, top: `${list.offsetTop + list.clientTop}px`,
      width: `${list.clientWidth}px`, height: `${list.clientHeight}px`,
    });
    list.after(face);
  }

  showDie({ element, pips }, model) {
    const face = String(model.face), boss = String(model.boss);
    if (element.dataset.face !== face) {
      element.dataset.face = face;
      this.art.showFace(pips, model.face);
    }
    if (element.dataset.boss !== boss) element.dataset.boss = boss;
    setAttr(element, 'aria-description', model.description);
    setAttr(element, 'aria-disabled', String(!model.enabled));
    setFlag(element, 'disabled', !model.enabled);
  }

  // The entries are padded with spaces so the rates line up; the spaces are kept as no-break ones.
  showList(id, model) {
    const list = document.getElementById(id);
    const items = model.items.join('\n');
    if (this.shown[id] !== items) {
      this.shown[id] = items;
      const texts = model.items.map((item) => item.replaceAll(' ', '\u00a0'));
      // New rates change the entries' texts in place: a list emptied and filled again is read out
      // to a screen reader whole.
      if (list.options.length === texts.length) texts.forEach((text, i) => { list.options[i].text = text; });
      else list.replaceChildren(...texts.map((text) => new Option(text)));
    }
    if (list.selectedIndex !== model.selected) list.selectedIndex = model.selected;
    list.disabled = !model.enabled;
    showOpen(list, model.visible);
    const face = `${list.selectedOptions[0]?.text} ${list.disabled} ${list.hidden}`;
    if (this.shown[`${id} face`] !== face) {
      this.shown[`${id} face`] = face;
      this.fitList(list);
    }
  }

  showButton(model) {
    if (this.shown.button !== model.caption) {
      this.shown.button = model.caption;
      showCaption(this.button, model.caption);
      const { letter } = accessCaption(model.caption);
      if (letter) this.button.setAttribute('aria-keyshortcuts', `Alt+${letter.toUpperCase()}`);
      else this.button.removeAttribute('aria-keyshortcuts');
    }
    this.button.disabled = !model.enabled;
  }

  showStatus(status) {
    const stat = document.getElementById('Stat');
    if (stat.textContent !== status) stat.textContent = status;
  }

  // A note of the page's own on the status line, told at once; the next view replaces it.
  note(text) {
    document.getElementById('Stat').textContent = text;
    this.tell(text);
  }

  clearTold() {
    document.getElementById('report').textContent = '';
  }

  // What the game tells a screen reader, through the page's live region.
  tell(text) {
    if (!text) return;
    const region = document.getElementById('report');
    if (region.textContent !== text) region.textContent = text;
  }

  setTooltips(on) {
    if (this.shown.tooltips === on) return;
    this.shown.tooltips = on;
    for (const element of document.querySelectorAll('[data-hint]')) {
      if (on) element.title = element.dataset.hint;
      else element.removeAttribute('title');
    }
  }
}
