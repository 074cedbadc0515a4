// Firefox for the browser test: Debian's Firefox ESR driven over WebDriver BiDi by puppeteer-core,
// one command a line on standard input, one answer a line on standard output, both JSON
// (tests/web/page.py is the other end). Started as: node firefox_driver.mjs OPTIONS_JSON, where the
// options give the browser's path, its preferences, the page's first size and scale, and the folder
// where npm installed puppeteer-core (tools/npm-tools.sh).
import { createRequire } from 'node:module';
import readline from 'node:readline';
import { pathToFileURL } from 'node:url';

const options = JSON.parse(process.argv[2]);
const { default: puppeteer } = await import(
  pathToFileURL(createRequire(`${options.modules}/`).resolve('puppeteer-core')).href);
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: options.binary,
  headless: true,
  protocol: 'webDriverBiDi',
  defaultViewport: null,
  args: [`--width=${options.width}`, `--height=${options.height}`],
  extraPrefsFirefox: options.prefs,
});
// The window Firefox opens with never takes the focus; a page opened in it does.
const [opening] = await browser.pages();
const pages = [await browser.newPage()];
await opening?.close();
let current = pages[0];
const consoleErrors = [];

function watch(page) {
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
}
watch(pages[0]);
await pages[0].setViewport({ width: options.width, height: options.height, deviceScaleFactor: options.scale });

// WebDriver's key codes (Selenium's Keys) as puppeteer names them; any other character is itself.
const KEYS = {
  '\ue003': 'Backspace', '\ue004': 'Tab', '\ue006': 'Enter', '\ue007': 'Enter', '\ue008': 'Shift',
  '\ue009': 'Control', '\ue00a': 'Alt', '\ue00c': 'Escape', '\ue00d': ' ', '\ue00e': 'PageUp',
  '\ue00f': 'PageDown', '\ue010': 'End', '\ue011': 'Home', '\ue012': 'ArrowLeft', '\ue013': 'ArrowUp',
  '\ue014': 'ArrowRight', '\ue015': 'ArrowDown', '\ue017': 'Delete',
};
const MODIFIERS = new Set(['Shift', 'Control', 'Alt']);

// Types the keys as WebDriver's Send Keys does: a modifier stays down until the end.
async function typeKeys(keys, held = []) {
  const down = [...held];
  for (const name of held) await current.keyboard.down(name);
  for (const character of keys) {
    const name = KEYS[character] ?? character;
    if (MODIFIERS.has(name)) {
      await current.keyboard.down(name);
      down.push(name);
    } else {
      await current.keyboard.press(name);
    }
  }
  for (const name of down.reverse()) await current.keyboard.up(name);
}

async function centre(id) {
  const handle = await current.$(`[id="${id}"]`);
  if (!handle) throw new Error(`no element ${id}`);
  return handle;
}

// Selenium's Execute Script: the body of a function of `arguments`, whose promise is awaited.
function run(script, args) {
  return current.evaluate(`(async function () { ${script}\n}).apply(null, ${JSON.stringify(args)})`);
}

const COMMANDS = {
  get: ({ url }) => current.goto(url, { waitUntil: 'load' }).then(() => null),
  reload: () => current.reload({ waitUntil: 'load' }).then(() => null),
  run: ({ script, args }) => run(script, args),
  click: async ({ id }) => (await centre(id)).click(),
  tap: async ({ id }) => (await centre(id)).tap(),
  keys: ({ keys, held }) => typeKeys(keys, held),
  // A key pressed again while it is down repeats.
  hold: async ({ key }) => {
    await current.keyboard.down(key);
    await current.keyboard.down(key);
    await current.keyboard.up(key);
  },
  screenshot: async ({ id }) => (id ? (await centre(id)) : current).screenshot({ encoding: 'base64' }),
  viewport: ({ width, height, scale, touch }) =>
    current.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch }),
  newTab: async () => {
    const page = await browser.newPage();
    watch(page);
    pages.push(page);
    current = page;
    await page.bringToFront();
    return pages.length - 1;
  },
  tab: async ({ index }) => {
    current = pages[index];
    await current.bringToFront();
  },
  closeTab: async () => {
    const index = pages.indexOf(current);
    await current.close();
    pages[index] = null;
  },
  consoleErrors: () => consoleErrors.splice(0),
  version: () => browser.version(),
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const { command, ...args } = JSON.parse(line);
  if (command === 'quit') break;
  try {
    const value = await COMMANDS[command](args);
    process.stdout.write(JSON.stringify({ value: value ?? null }) + '\n');
  } catch (error) {
    process.stdout.write(JSON.stringify({ error: String(error?.message ?? error) }) + '\n');
  }
}
await browser.close();
