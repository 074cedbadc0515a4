// The menu bar's markup, made from the game's menu table: each menu's title in the bar, then its
// items in a menu of their own, hidden until it opens. A level's caption and check mark are the
// game's view's to show.
import { accessCaption, showCaption } from './dom.js';

const CHECK = '<svg class="check" viewBox="0 0 10 10" aria-hidden="true"><path d="M1.5 5.5 4 8 8.5 2"/></svg>';

function element(className, attributes) {
  const made = document.createElement('div');
  made.className = className;
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  return made;
}

function menuItem(item) {
  if (item.separator) return element('separator', { role: 'separator' });
  if (item.level) {
    const level = element('item level', { id: item.name, role: 'menuitemradio', tabindex: '-1', 'aria-checked': 'false' });
    level.innerHTML = `${CHECK}<span class="caption"></span>`;
    return level;
  }
  const entry = element('item', { id: item.name, role: 'menuitem', tabindex: '-1', 'data-access': accessCaption(item.caption).letter });
  showCaption(entry, item.caption);
  return entry;
}

export function buildMenus(bar, menus) {
  const titles = menus.map((menu) => {
    const title = element('menu-title', {
      id: menu.name, role: 'menuitem', tabindex: '-1', 'aria-haspopup': 'menu', 'aria-expanded': 'false',
      'aria-controls': `${menu.name}-menu`, 'data-access': accessCaption(menu.caption).letter,
    });
    showCaption(title, menu.caption);
    return title;
  });
  const lists = menus.map((menu) => {
    const list = element('menu', { id: `${menu.name}-menu`, role: 'menu', 'aria-labelledby': menu.name, tabindex: '-1' });
    list.hidden = true;
    list.append(...menu.items.map(menuItem));
    return list;
  });
  bar.replaceChildren(...titles, ...lists);
}
