// The game window: shows the game's view in the controls at their places and turns the player's
// clicks, picks and keys into the game's input. Only what changed since the last view is touched.
import { accessCaption, setAttr, setFlag, showCaption, showOpen, slot } from './dom.js';
import { DieArt } from './dice.js';
import { FocusKeeper } from './focus.js';
import { SpinField } from './spin_field.js';

const LISTS = ['Bet1', 'Bet2', 'Bet3'];
// Where the page lays the window out for a phone (see style.css).
const PHONE_LAYOUT = '(max-width: 525.98px)';
// The width at a list's right end its drop-down arrow takes.
const ARROW_ROOM = 16;
// The controls that take the focus.
const CONTROLS = 'select, input, #Button1';

export class GameWindow {
  // table: the game's window table, the controls' hints and how each field is named.
  constructor({ send, isIdle, acceptsTyped, dieShape, table }) {
    this.send = send;
    this.client = document.getElementById('client');
    this.fieldNames = table.fieldNames;
    this.labelRooms = table.labelRooms;
    this.giveHints(table.hints);
    this.button = document.getElementById('Button1');
    this.shown = {};
    this.view = null;
    this.measure = document.createElement('canvas').getContext('2d');
    this.fields = {};
    for (const control of this.client.querySelectorAll('.label, select, .spin')) slot(control);
    for (const box of this.client.querySelectorAll('.spin')) {
      const field = new SpinField(box, { send, isIdle, acceptsTyped });
      this.fields[field.name] = field;
    }
    this.focus = new FocusKeeper(this.client, {
      send,
      isField: (element) => element?.localName === 'input' && element.id in this.fields,
    });
    this.buildDice(new DieArt(dieShape));
    this.buildLists();
    this.buildButton();
    for (const element of this.client.querySelectorAll('select[data-hint]'))
      element.setAttribute('aria-description', element.dataset.hint);
    addEventListener('resize', () => this.fitTexts());
    // Clicks on the window's background or its labels leave the focus where it is.
    this.client.addEventListener('mousedown', (event) => {
      if (!event.target.closest(CONTROLS)) event.preventDefault();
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
      const press = () => {
        if (this.view?.dice[n - 1].enabled) this.send('die', n);
      };
      element.addEventListener('click', press);
      element.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        press();
      });
      return { element, pips };
    });
  }

  buildLists() {
    LISTS.forEach((id, i) => {
      const list = document.getElementById(id);
      const pick = () => this.send('pick', i + 1, list.selectedIndex);
      // Every pick counts, also of the entry the list already shows, which fires no change. A pick
      // made in the open list ends with a click the browser sends the list itself, with no press
      // before it (detail 0), just after the change when there is one.
      let changed = false;
      list.addEventListener('change', () => {
        changed = true;
        setTimeout(() => { changed = false; });
        pick();
      });
      list.addEventListener('click', (event) => {
        if (event.detail === 0 && !changed) pick();
      });
    });
  }

  buildButton() {
    this.button.addEventListener('click', () => this.send('button'));
    // Enter presses the focused button as Space does, once per press.
    this.button.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      event.preventDefault();
      if (!event.repeat) this.button.click();
    });
  }

  // The access letter of the button's caption, '' when it has none.
  get buttonLetter() {
    return this.view?.button.enabled ? accessCaption(this.view.button.caption).letter : '';
  }

  pressButton() {
    this.focus.setFocus(this.button);
    this.send('button');
  }

  // Shows the view; the focus leaves a control before it closes and goes to the button when
  // the button opens and no open control has it.
  update(view, { tellReport = true } = {}) {
    this.view = view;
    this.showButton(view.button);
    this.parkFocusBeforeClosing(view);
    this.showLabels(view.labels);
    view.dice.forEach((model, i) => this.showDie(this.dice[i], model));
    LISTS.forEach((id) => this.showList(id, view.lists[id]));
    for (const [name, field] of Object.entries(this.fields)) field.show(view.fields[name]);
    this.showStatus(view.status, view.report, tellReport);
    this.focusButtonWhenNothingHasFocus(view);
  }

  showLabels(labels) {
    let changed = false;
    for (const [id, model] of Object.entries(labels)) {
      const element = document.getElementById(id);
      changed ||= element.textContent !== model.caption || element.hidden === model.visible;
      if (element.textContent !== model.caption) element.textContent = model.caption;
      showOpen(element, model.visible);
      setFlag(element, 'disabled', !model.enabled);
    }
    for (const [field, [label, suffix]] of Object.entries(this.fieldNames))
      this.fields[field].setName(labels[label].caption.trim() + suffix);
    if (changed) this.fitLabels();
  }

  // The texts of the labels and the closed lists, fitted to where the window's layout puts them.
  fitTexts() {
    this.fitLabels();
    this.fitLists();
  }

  // In the desktop-sized window a label whose text is longer than the English it was placed for
  // moves left, then breaks into lines, within the room the game's window table gives it; the
  // phone's layout gives every label a row of its own. A text that fits, as every English one
  // does, is measured without laying the page out.
  fitLabels() {
    if (this.client.closest('[hidden]')) return;
    const desktop = !matchMedia(PHONE_LAYOUT).matches;
    // Every label of the desktop-sized window is written in the one font of the labels.
    if (desktop) this.measure.font = getComputedStyle(this.client.querySelector('.label')).font;
    const bottoms = {};
    for (const [id, room] of Object.entries(this.labelRooms)) {
      const element = document.getElementById(id);
      element.style.cssText = '';
      let { left, top } = room;
      let height = room.height;
      const tooLong = desktop && !element.hidden
        && this.measure.measureText(element.textContent).width > room.rightmost - left;
      if (tooLong) {
        element.style.left = `${room.leftmost}px`;
        // The label's slot is no wider than a point: the room is set as the width to break within.
        element.style.whiteSpace = 'pre-wrap';
        element.style.width = 'max-content';
        element.style.maxWidth = `${room.rightmost - room.leftmost}px`;
        const width = element.offsetWidth;
        height = element.offsetHeight;
        left = Math.min(Math.max(room.rightmost - width, room.leftmost), room.left);
        if (height > room.height) top += Math.trunc((room.height - height) / 2);
      }
      if (desktop && room.above) top = Math.max(top, bottoms[room.above] + 1);
      bottoms[id] = top + height;
      if (left !== room.left) element.style.left = `${left}px`;
      if (top !== room.top) element.style.top = `${top}px`;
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
    const entry = list.selectedOptions[0]?.text ?? '';
    if (this.measure.measureText(entry).width <= room) return;
    const face = document.createElement('span');
    face.className = list.disabled ? 'list list-face disabled' : 'list list-face';
    face.setAttribute('aria-hidden', 'true');
    face.textContent = this.shortened(entry, room - ARROW_ROOM);
    Object.assign(face.style, {
      left: `${list.offsetLeft + list.clientLeft}px`, top: `${list.offsetTop + list.clientTop}px`,
      width: `${list.clientWidth}px`, height: `${list.clientHeight}px`,
    });
    list.after(face);
  }

  // The entry's name cut short, with an ellipsis, as far as it needs for its rate to fit the room.
  shortened(entry, room) {
    const [, name, rate] = entry.match(/^(.*?)\s+(\S+)$/u) ?? [entry, entry, ''];
    const fits = (text) => this.measure.measureText(text).width <= room;
    for (let length = name.length; length > 0; length--) {
      const text = `${name.slice(0, length).trimEnd()}\u2026 ${rate}`;
      if (fits(text)) return text;
    }
    return rate;
  }

  showDie({ element, pips }, model) {
    const face = String(model.face), boss = String(model.boss);
    if (element.dataset.face !== face) {
      element.dataset.face = face;
      this.art.showFace(pips, model.face);
    }
    if (element.dataset.boss !== boss) element.dataset.boss = boss;
    setAttr(element, 'aria-description', model.boss ? `Face ${face}, boss` : `Face ${face}`);
    setAttr(element, 'aria-disabled', String(!model.enabled));
    setFlag(element, 'disabled', !model.enabled);
  }

  // The entries are padded with spaces so the rates line up; the spaces are kept as no-break ones.
  showList(id, model) {
    const list = document.getElementById(id);
    const items = model.items.join('\n');
    if (this.shown[id] !== items) {
      this.shown[id] = items;
      list.replaceChildren(...model.items.map((item) => new Option(item.replaceAll(' ', '\u00a0'))));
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

  // What screen readers hear is the report of what just happened, or else the status line's text
  // when it changes; the live region tells each change once, unless a message box tells it.
  showStatus(status, report, tell) {
    const stat = document.getElementById('Stat');
    const statusChanged = stat.textContent !== status;
    if (statusChanged) stat.textContent = status;
    if (!tell) return;
    const spoken = report || (statusChanged ? status : '');
    if (spoken) {
      const region = document.getElementById('report');
      if (region.textContent !== spoken) region.textContent = spoken;
    }
  }

  staysOpen(control, view) {
    if (control === this.button) return view.button.enabled;
    const model = view.lists[control.id] ?? view.fields[control.id];
    return model.enabled && model.visible;
  }

  // The focus goes where the view says, never on to the next control, which could be an amount.
  parkFocusBeforeClosing(view) {
    const control = this.focus.current;
    if (!control || this.staysOpen(control, view)) return;
    if (view.focusRefuge) this.focus.setFocus(document.getElementById(view.focusRefuge));
    else this.focus.clear();
  }

  // A keyboard player is never left without a control to press.
  focusButtonWhenNothingHasFocus(view) {
    const control = this.focus.current;
    const open = control && this.staysOpen(control, view);
    if (view.focusRefuge && !open) this.focus.setFocus(document.getElementById(view.focusRefuge));
  }

  // The control a move gives the focus to, once it is open.
  focusOn(name) {
    const control = document.getElementById(name);
    if (control && !control.disabled && !control.hidden) this.focus.setFocus(control);
  }

  // The controls Tab visits now, in order.
  tabbable() {
    return [...this.client.querySelectorAll(CONTROLS)]
      .filter((element) => !element.disabled && !element.hidden);
  }

  // Tab goes round the window's controls, from the last back to the first.
  wrapTab(event) {
    const order = this.tabbable();
    if (order.length === 0) return;
    const first = order[0], last = order[order.length - 1];
    const target = event.shiftKey ? (event.target === first ? last : null)
      : (event.target === last ? first : null);
    if (!target) return;
    event.preventDefault();
    target.focus();
  }

  setTooltips(on) {
    for (const element of document.querySelectorAll('[data-hint]')) {
      if (on) element.title = element.dataset.hint;
      else element.removeAttribute('title');
    }
  }
}
