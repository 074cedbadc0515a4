// The menu bar: Game and Help, opened by a click or Alt and their access letter, walked with the
// arrow keys, an item chosen by Enter, Space, a click or its access letter. A menu holds the page's
// focus while open and gives it back to where it was when it closes.
import { accessCaption, accessKeyOf, showCaption } from './dom.js';

export class MenuBar {
  // run(item): choose a menu item by its name.
  constructor(run, restoreFocus) {
    this.run = run;
    this.restoreFocus = restoreFocus;
    this.bar = document.getElementById('menubar');
    this.titles = [...this.bar.querySelectorAll('.menu-title')];
    this.openTitle = null;
    for (const title of this.titles) {
      title.addEventListener('mousedown', (event) => event.preventDefault());
      title.addEventListener('click', () => {
        if (this.openTitle === title) this.close();
        else this.open(title, false);
      });
      title.addEventListener('mouseenter', () => {
        if (this.openTitle && this.openTitle !== title) this.open(title, false);
      });
    }
    for (const item of this.bar.querySelectorAll('.item')) {
      item.addEventListener('mousedown', (event) => event.preventDefault());
      item.addEventListener('click', () => this.choose(item));
      item.addEventListener('mouseenter', () => item.focus());
    }
    this.bar.addEventListener('keydown', (event) => this.keyDown(event));
    document.addEventListener('pointerdown', (event) => {
      if (this.openTitle && !this.bar.contains(event.target)) this.close();
    }, true);
  }

  menuOf(title) {
    return document.getElementById(title.getAttribute('aria-controls'));
  }

  items(title) {
    return [...this.menuOf(title).querySelectorAll('.item')];
  }

  // By the keyboard the first item is focused; by the mouse the menu is, ready for its keys.
  open(title, byKeyboard) {
    if (this.openTitle && this.openTitle !== title) this.hide(this.openTitle);
    this.openTitle = title;
    const menu = this.menuOf(title);
    menu.style.left = `${title.offsetLeft}px`;
    menu.hidden = false;
    title.setAttribute('aria-expanded', 'true');
    (byKeyboard ? this.items(title)[0] : menu).focus();
  }

  hide(title) {
    this.menuOf(title).hidden = true;
    title.setAttribute('aria-expanded', 'false');
  }

  close() {
    if (!this.openTitle) return;
    this.hide(this.openTitle);
    this.openTitle = null;
    this.restoreFocus();
  }

  choose(item) {
    this.close();
    this.run(item.id);
  }

  isOpen() {
    return this.openTitle !== null;
  }

  // The menu the game opens for a key, on its first item.
  openByName(name) {
    const title = document.getElementById(name);
    if (title && this.titles.includes(title)) this.open(title, true);
  }

  // Alt and a title's access letter, in an open menu.
  openByLetter(letter) {
    const title = this.titles.find((t) => t.dataset.access === letter);
    if (!title) return false;
    this.open(title, true);
    return true;
  }

  showLevels(levels) {
    for (const [id, model] of Object.entries(levels)) {
      const item = document.getElementById(id);
      const caption = item.querySelector('.caption');
      if (item.dataset.caption !== model.caption) {
        item.dataset.caption = model.caption;
        showCaption(caption, model.caption);
        item.dataset.access = accessCaption(model.caption).letter;
      }
      const checked = String(model.checked);
      if (item.getAttribute('aria-checked') !== checked) item.setAttribute('aria-checked', checked);
    }
  }

  keyDown(event) {
    const title = this.openTitle;
    if (!title) return;
    const items = this.items(title);
    const at = items.indexOf(document.activeElement);
    const key = event.key;
    const moveTo = (i) => items[(i + items.length) % items.length].focus();
    const otherTitle = (by) => this.titles[(this.titles.indexOf(title) + by + this.titles.length) % this.titles.length];
    if (key === 'ArrowDown') moveTo(at + 1);
    else if (key === 'ArrowUp') moveTo(at < 0 ? -1 : at - 1);
    else if (key === 'Home') moveTo(0);
    else if (key === 'End') moveTo(-1);
    else if (key === 'ArrowRight') this.open(otherTitle(1), true);
    else if (key === 'ArrowLeft') this.open(otherTitle(-1), true);
    else if (key === 'Escape' || key === 'Tab') this.close();
    else if ((key === 'Enter' || key === ' ') && at >= 0) this.choose(items[at]);
    else if (accessKeyOf(event) && !event.ctrlKey && !event.metaKey) this.pickByLetter(event, items);
    else return;
    event.preventDefault();
    event.stopPropagation();
  }

  // An item's access letter chooses it; Alt and a title's letter opens that menu instead.
  pickByLetter(event, items) {
    const letter = accessKeyOf(event);
    if (event.altKey && this.openByLetter(letter)) return;
    const item = items.find((i) => i.dataset.access === letter);
    if (item) this.choose(item);
  }
}
