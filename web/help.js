// The help window: reads the topics named in help/contents.txt, lists them, indexes their keywords
// and searches their text. Loaded only when the player first asks for help.

import { N_, accessCaption, accessKeyOf, showCaption, tr } from './dom.js';

const HELP_DIR = 'help/';
// Where the help lays itself out for a phone (see help.css), whose rows a finger takes, 44 px high.
const PHONE_LAYOUT = matchMedia('(max-width: 525.98px)');
const FINGER = 44;

function el(tag, attributes = {}, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

// An element showing a caption with '&' before its access letter, the letter underlined.
function captioned(tag, attributes, caption) {
  const element = el(tag, attributes);
  showCaption(element, caption);
  return element;
}

async function fetchText(path) {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response.text();
}

// A topic in the page's language where it is translated (help/de/ beside the English), in English
// otherwise.
function fetchTopic(name) {
  const language = document.documentElement.lang.replace('-', '_');
  const english = () => fetchText(HELP_DIR + name);
  return language === 'en' ? english() : fetchText(`${HELP_DIR}${language}/${name}`).catch(english);
}

async function loadTopics() {
  const list = await fetchText(`${HELP_DIR}contents.txt`);
  const names = list.split('\n').map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
  const pages = await Promise.all(names.map((name) => fetchTopic(name).catch(() => null)));
  const parser = new DOMParser();
  const topics = [];
  names.forEach((name, i) => {
    if (pages[i] === null) return;
    const doc = parser.parseFromString(pages[i], 'text/html');
    const keywords = doc.querySelector('meta[name="keywords" i]')?.content ?? '';
    topics.push({
      name,
      title: doc.title.replace(/\s+/g, ' ').trim() || name,
      keywords: keywords.split(',').map((word) => word.trim()).filter(Boolean),
      body: doc.body,
      text: doc.body.textContent,
    });
  });
  return topics;
}

// One entry per keyword and topic; a keyword found in several topics names the topic too.
function indexEntries(topics) {
  const uses = new Map();
  for (const topic of topics)
    for (const word of topic.keywords) uses.set(word.toLowerCase(), (uses.get(word.toLowerCase()) ?? 0) + 1);
  const entries = [];
  topics.forEach((topic, i) => {
    for (const word of topic.keywords)
      entries.push({ text: uses.get(word.toLowerCase()) > 1 ? `${word} \u2014 ${topic.title}` : word, topic: i });
  });
  const key = (entry) => entry.text.toLowerCase();
  return entries.sort((a, b) => (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0));
}

// A list of entries with none chosen, so that picking any of them is a change, also in a drop-down.
function fillList(list, entries) {
  list.replaceChildren(...entries.map(({ text, topic }) => {
    const option = new Option(text);
    option.dataset.topic = topic;
    return option;
  }));
  list.selectedIndex = -1;
}

// Selects the first place in the page that holds the word and scrolls it into view.
function findInPage(page, word) {
  const wanted = word.toLowerCase();
  const walker = document.createTreeWalker(page, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const at = node.data.toLowerCase().indexOf(wanted);
    if (at < 0) continue;
    const range = document.createRange();
    range.setStart(node, at);
    range.setEnd(node, at + word.length);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    node.parentElement.scrollIntoView({ block: 'center' });
    return;
  }
}

class HelpWindow {
  constructor(topics, onClose) {
    this.topics = topics;
    this.onClose = onClose;
    this.current = -1;
    this.build();
    fillList(this.contents, topics.map((topic, i) => ({ text: topic.title, topic: i })));
    fillList(this.index, indexEntries(topics));
    if (topics.length > 0) this.showTopic(0);
  }

  build() {
    this.contents = el('select', { id: 'help-contents', size: '14', 'aria-label': tr('Contents') });
    this.indexEdit = el('input', { id: 'help-index-edit', type: 'text', autocomplete: 'off' });
    this.index = el('select', { id: 'help-index', size: '12', 'aria-label': tr('Index') });
    this.searchEdit = el('input', { id: 'help-search-edit', type: 'text', autocomplete: 'off' });
    this.results = el('select', { id: 'help-results', size: '12', 'aria-label': tr('Topics found') });
    this.page = el('article', { id: 'help-page', tabindex: '0', 'aria-label': tr('Help topic') });
    this.rows = new Map([[this.contents, 14], [this.index, 12], [this.results, 12]]);
    this.tabs = [
      this.tab('contents', tr('&Contents'), [this.contents], this.contents),
      this.tab('index', tr('&Index'), [
        captioned('label', { for: 'help-index-edit' }, tr('&Type the first letters of the word you are looking for:')),
        this.indexEdit, this.index], this.indexEdit),
      this.tab('search', tr('&Search'), [
        captioned('label', { for: 'help-search-edit' }, tr('&Type the words to search for:')),
        this.searchEdit, this.results], this.searchEdit),
    ];
    const close = el('button', { type: 'button', class: 'close', 'aria-label': tr('Close') }, '\u00d7');
    const tablist = el('div', { role: 'tablist', class: 'help-tabs' }, ...this.tabs.map((t) => t.button));
    this.dialog = document.getElementById('help');
    this.dialog.replaceChildren(
      el('div', { class: 'title-bar' }, el('span', { id: 'help-title' }, tr('Help Topics')), close),
      el('div', { class: 'help-body' },
        el('div', { class: 'help-side' }, tablist, ...this.tabs.map((t) => t.panel)),
        this.page));
    this.listen(close, tablist);
    this.selectTab(0, false);
  }

  tab(name, caption, children, target) {
    const { letter } = accessCaption(caption);
    const button = captioned('button', {
      type: 'button', role: 'tab', id: `help-tab-${name}`, 'aria-controls': `help-${name}-panel`,
      'aria-keyshortcuts': `Alt+${letter.toUpperCase()}`,
    }, caption);
    const panel = el('div', { role: 'tabpanel', id: `help-${name}-panel`, 'aria-labelledby': button.id }, ...children);
    return { button, panel, target, letter };
  }

  listen(close, tablist) {
    close.addEventListener('click', () => this.dialog.close());
    this.dialog.addEventListener('close', () => this.onClose());
    this.tabs.forEach((tab, i) => tab.button.addEventListener('click', () => this.selectTab(i, true)));
    tablist.addEventListener('keydown', (event) => {
      const by = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!by) return;
      event.preventDefault();
      this.selectTab((this.selected + by + this.tabs.length) % this.tabs.length, false);
      this.tabs[this.selected].button.focus();
    });
    this.dialog.addEventListener('keydown', (event) => this.keyDown(event));
    // A screen reader reading the help in its browse mode may leave the page's focus on nothing,
    // where the help's own keys do not arrive: Escape there closes the help as well.
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && this.dialog.open && !event.defaultPrevented && event.target === document.body) {
        event.preventDefault();
        this.dialog.close();
      }
    });
    for (const list of [this.contents, this.index, this.results])
      list.addEventListener('change', () => this.showEntry(list));
    this.indexEdit.addEventListener('input', () => this.jumpInIndex());
    this.searchEdit.addEventListener('input', () => this.search());
    this.indexEdit.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.showEntry(this.index);
    });
    this.searchEdit.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || this.results.options.length === 0) return;
      this.results.selectedIndex = 0;
      this.showEntry(this.results);
    });
    this.page.addEventListener('click', (event) => this.followLink(event));
    PHONE_LAYOUT.addEventListener('change', () => this.fitLists());
  }

  // On a phone the lists' rows are as high as a finger needs. A browser that draws a list's rows
  // only as high as their text, whatever the options' padding (WebKit), shows the lists there as
  // drop-downs instead, as Safari on a phone shows every list.
  fitLists() {
    const phone = PHONE_LAYOUT.matches && this.dialog.open;
    if (phone && this.lowRows === undefined) {
      const shown = [...this.rows.keys()].find((list) => list.size > 1 && list.options.length > 0 && list.checkVisibility());
      if (shown) this.lowRows = shown.options[0].getBoundingClientRect().height < FINGER;
    }
    for (const [list, rows] of this.rows) {
      const size = phone && this.lowRows ? 1 : rows;
      if (list.size === size) continue;
      const chosen = list.selectedIndex;
      list.size = size;
      list.selectedIndex = chosen;
    }
  }

  keyDown(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      this.dialog.close();
    } else if (event.altKey && !event.ctrlKey && !event.metaKey) {
      const letter = accessKeyOf(event);
      const tab = this.tabs.findIndex((t) => t.letter === letter);
      if (tab < 0) return;
      event.preventDefault();
      this.selectTab(tab, true);
    }
  }

  // Opening a tab puts the focus where the player types or picks.
  selectTab(i, focus) {
    this.selected = i;
    this.tabs.forEach((tab, j) => {
      tab.button.setAttribute('aria-selected', String(i === j));
      tab.button.tabIndex = i === j ? 0 : -1;
      tab.panel.hidden = i !== j;
    });
    this.fitLists();
    if (focus) this.tabs[i].target.focus();
  }

  showEntry(list) {
    const option = list.selectedOptions[0];
    if (!option) return;
    this.showTopic(Number(option.dataset.topic));
    // A topic found by search opens at the first place it holds the first word.
    if (list === this.results) {
      const first = this.searchEdit.value.trim().split(/\s+/)[0];
      if (first) findInPage(this.page, first);
    }
  }

  showTopic(i) {
    if (i < 0 || i >= this.topics.length) return;
    if (i !== this.current) {
      this.current = i;
      this.page.replaceChildren(...document.importNode(this.topics[i].body, true).childNodes);
      this.page.scrollTop = 0;
    }
    // The contents list stays on the topic shown, also when a link was followed.
    this.contents.selectedIndex = i;
  }

  followLink(event) {
    const link = event.target.closest('a[href]');
    if (!link) return;
    event.preventDefault();
    const name = link.getAttribute('href').split('#')[0];
    const topic = this.topics.findIndex((t) => t.name === name);
    if (topic >= 0) {
      this.showTopic(topic);
      // The link clicked is gone with its page.
      this.page.focus();
    } else window.open(link.href, '_blank', 'noopener');
  }

  jumpInIndex() {
    const wanted = this.indexEdit.value.trim().toLowerCase();
    const row = [...this.index.options].findIndex((option) => option.text.toLowerCase().startsWith(wanted));
    if (row < 0) return;
    this.index.selectedIndex = row;
    // The entry found goes to the top of the list.
    this.index.scrollTop = this.index.options[row].offsetTop - this.index.options[0].offsetTop;
    this.showEntry(this.index);
  }

  // Lists the topics whose text holds every word typed, in contents order.
  search() {
    const words = this.searchEdit.value.toLowerCase().split(/\s+/).filter(Boolean);
    const found = words.length === 0 ? [] : this.topics
      .map((topic, i) => ({ text: topic.title, topic: i, body: topic.text.toLowerCase() }))
      .filter(({ body }) => words.every((word) => body.includes(word)));
    fillList(this.results, found);
  }

  present() {
    if (!this.dialog.open) this.dialog.show();
    this.fitLists();
    this.tabs[this.selected].target.focus();
  }
}

async function loadStyle() {
  const link = el('link', { rel: 'stylesheet', href: 'help.css' });
  const loaded = new Promise((resolve, reject) => {
    link.addEventListener('load', resolve);
    link.addEventListener('error', () => reject(new Error('help.css did not load')));
  });
  document.head.append(link);
  await loaded;
}

// The window, once its topics are read; a missing contents file is told as the desktop tells it.
export async function createHelp({ showMessage, onClose }) {
  let topics;
  const style = loadStyle();
  style.catch(() => {});  // told below, once the topics are read
  try {
    topics = await loadTopics();
  } catch {
    await showMessage(tr(N_('The help file {file} could not be found.')).replace('{file}', `${HELP_DIR}contents.txt`));
    throw new Error('no help');
  }
  await style;
  return new HelpWindow(topics, onClose);
}
