// usage: node site_test.mjs SITE SCREENSHOT_FOLDER

import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdirSync, readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {serve} from '../../tools/serve.mjs';
import {Chromium} from './chromium.mjs';
import {Tab} from './tab.mjs';

const [site, screenshots] = process.argv.slice(2);
mkdirSync(screenshots, {recursive: true});

const [BACKSPACE, ENTER, ESCAPE, DOWN, F5] =
    [['Backspace', 8], ['Enter', 13], ['Escape', 27], ['ArrowDown', 40], ['F5', 116]];

/** The store shows only prices. This is the Orange Fruit's, which is in stock every day. */
const FRUIT_PRICE = /^30$/;

/** A test with a browser of its own, whose console must stay clean. */
function browserTest(name, play) {
  test(name, {timeout: 600_000}, async (context) => {
    const {server, address} = await serve(site, 0);
    const browser = new Chromium();
    context.after(() => browser.close().finally(() => server.close()));
    const tab = await Tab.open(browser);
    // The garden follows the clock, so every run visits it at the same hour of an ordinary day.
    await tab.prepare(() => { Date.now = () => new Date(2027, 2, 9, 10).getTime(); });
    const shoot = (picture) => tab.screenshot(join(screenshots, `${picture}.png`));
    await play({tab, address, shoot});
    assert.deepEqual(tab.errors, []);
  });
}

function skipIntroduction(tab) {
  const hints = Array.from({length: 9}, (_, hint) => `number${hint}=1\n`).join('');
  return tab.prepare((options) => {
    localStorage['Radidode/options.ini'] ??= options;
    localStorage['Radidode/savefile.ini'] ??= '[Player]\nname=Ada\n[Coins]\namount=500\n';
  }, `[Tutorial]\nintro=1\n${hints}`);
}

function sizeOf(path) {
  if (!statSync(path).isDirectory()) return statSync(path).size;
  return readdirSync(path).reduce((sum, name) => sum + sizeOf(join(path, name)), 0);
}

test('the whole site is at most 10 MB', (context) => {
  context.diagnostic(`${sizeOf(site)} bytes`);
  assert.ok(sizeOf(site) <= 10_000_000);
});

test('a port in use is named, with the way to choose another', async (context) => {
  const {server} = await serve(site, 0);
  context.after(() => server.close());
  const {port} = server.address();
  const program = fileURLToPath(new URL('../../tools/serve.mjs', import.meta.url));
  const served = spawnSync(process.execPath, [program, site, String(port)],
                           {encoding: 'utf8', timeout: 30_000});
  assert.equal(served.status, 1);
  assert.equal(served.stderr,
               `Port ${port} is taken. Choose another, as in: make serve PORT=${port + 1}\n`);
});

/** Turns the pages of the hint that shows, and closes it. */
async function readHint(tab) {
  while ((await tab.find(/^(Next|Close)$/)).text === 'Next') await tab.click(/^Next$/);
  await tab.click(/^Close$/);
}

browserTest('a new player\'s name and purchase outlive a reload', async ({tab, address, shoot}) => {
  await tab.prepare(() => {
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function() {
      globalThis.musicStarted ||= this.loop;
      start.call(this);
    };
  });
  assert.equal(await tab.load(address), 'playing');
  await tab.click(/^Enter Garden$/);
  await tab.until('music', () => tab.run(() => globalThis.musicStarted));
  await shoot('introduction');
  await readHint(tab);

  await tab.find(/^Your name:/);
  for (const character of 'Zoex') await tab.press(character);
  await tab.press(...BACKSPACE);
  await tab.press(...BACKSPACE);
  await tab.press('ë', 0);
  await tab.find(/^Your name: Zoë$/);
  await shoot('name');
  await tab.press(...ENTER);

  await tab.click(/^Store$/);
  await readHint(tab);  // The store explains itself the first time, and holds back what is beneath.
  await tab.click(FRUIT_PRICE);
  await tab.find(/^470$/);
  await shoot('store');

  assert.equal(await tab.load(), 'playing');
  await tab.click(/^Enter Garden$/);
  await tab.click(/^Store$/);
  await tab.find(/^470$/);
  await shoot('reloaded');
  await tab.run(() => localStorage.clear());  // What is saved next can only come from the game.
  await tab.press(...ESCAPE);
  await tab.until('a save', () => tab.saved());
  assert.match(await tab.saved(), /^name="?Zoë"?$/m);
  assert.deepEqual(tab.boxes, []);
});

browserTest('a name composed with an input method is typed when it is done', async ({tab, address, shoot}) => {
  assert.equal(await tab.load(address), 'playing');
  await tab.click(/^Enter Garden$/);
  await readHint(tab);
  await tab.find(/^Your name:/);

  await tab.press('M');
  const compose = (text) => tab.send('Input.imeSetComposition',
                                     {text, selectionStart: text.length, selectionEnd: text.length});
  await compose('にほ');
  await tab.find(/^Your name: Mにほ$/);
  await compose('日本');
  await tab.press(...ENTER);  // The input method's, to choose what it shows.
  await tab.find(/^Your name: M日本$/);
  await shoot('composing');
  await tab.send('Input.insertText', {text: '日本'});
  await tab.find(/^Your name: M日本$/);
  await tab.press(...BACKSPACE);
  await tab.find(/^Your name: M日$/);

  await tab.press(...ENTER);
  await tab.until('the name line gone', async () => !(await tab.texts()).some(
      ({text}) => text.startsWith('Your name:')));
  await tab.run(() => localStorage.clear());
  await tab.press(...ESCAPE);
  await tab.until('a save', () => tab.saved());
  assert.match(await tab.saved(), /^name="?M日"?$/m);
});

browserTest('a phone plays by touch and saves when hidden', async ({tab, address, shoot}) => {
  await skipIntroduction(tab);
  await tab.send('Emulation.setUserAgentOverride', {userAgent: 'Mozilla/5.0 (Linux; Android 14)'});
  await tab.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  assert.equal(await tab.load(address), 'playing');
  await tab.resize(844, 390, 1.5);
  await tab.until('a canvas as fine as the display',
                  () => tab.run(() => canvas.width === 1266 && canvas.height === 585));

  // A phone takes the graphics away from a page when it runs short of memory.
  await tab.run(async () => {
    const graphics = radidode.ctx.getExtension('WEBGL_lose_context');
    const event = (name) => new Promise((resolve) => canvas.addEventListener(name, resolve));
    graphics.loseContext();
    await event('webglcontextlost');
    setTimeout(() => graphics.restoreContext());
    await event('webglcontextrestored');
  });

  await tab.touch(/^Enter Garden$/);
  await tab.touch(/^Store$/);
  await tab.touch(FRUIT_PRICE);
  await tab.find(/^470$/);
  await shoot('phone');
  await tab.resize(390, 844, 1.5);
  await tab.find(/^Turn your phone sideways$/);
  await shoot('phone_upright');
  await tab.resize(844, 390, 1.5);
  await tab.find(/^470$/);
  assert.match(await tab.saved(), /^amount=500$/m);
  await tab.run(() => {
    Object.defineProperty(document, 'hidden', {value: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.match(await tab.saved(), /^amount=470$/m);
  assert.equal(await tab.state(), 'playing');
});

browserTest('a day in a hidden page pays as a day away, once', async ({tab, address}) => {
  // A courier who earns 104 GP a day, and left just now.
  await tab.prepare(() => {
    localStorage['Radidode/savefile.ini'] ??= `[Player]\nname=Ada\n[Coins]\namount=500\n` +
        `[History]\nlogin=${Date.now() / 86_400_000}\n` +
        `[VazudData]\njob1=1\nFlyStat1=3000\nStaminaStat1=3000\nx1=420\ny1=260\nSize=1\n`;
  });
  await skipIntroduction(tab);
  assert.equal(await tab.load(address), 'playing');
  await tab.click(/^Enter Garden$/);
  const show = (shown) => tab.run((hidden) => {
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, !shown);

  await show(false);
  assert.match(await tab.saved(), /^amount=500$/m);
  await tab.run(() => {
    const dayLater = Date.now() + 86_400_000;
    Date.now = () => dayLater;
  });
  await show(true);
  await tab.find(/while you were away/);
  await show(false);
  assert.match(await tab.saved(), /^amount=604$/m);
  await tab.load();
  await tab.click(/^Enter Garden$/);
  await tab.frames(60);
  await show(false);
  assert.match(await tab.saved(), /^amount=604$/m);
});

browserTest('the page keeps its keys, and reports a failed save and the end',
            async ({tab, address, shoot}) => {
  await skipIntroduction(tab);
  assert.equal(await tab.load(address), 'playing');
  await tab.click(/^Enter Garden$/);
  await tab.resize(400, 800);  // A desktop's window, narrowed: there is nothing to turn.
  await tab.find(/^Widen the window to play$/);
  await shoot('narrow_window');
  await tab.resize(960, 540);

  const kept = ([key, keyCode], ctrlKey = false) => tab.run(
      (event) => !dispatchEvent(new KeyboardEvent('keydown', {...event, cancelable: true})),
      {key, keyCode, ctrlKey});
  assert.deepEqual(
      [await kept(DOWN), await kept([' ', 32]), await kept(F5), await kept(['r', 82], true)],
      [true, true, false, false]);

  const lastSave = await tab.saved();
  await tab.run(() => {
    for (let size = 1 << 23, item = 0; size > 0;) {
      try {
        localStorage.setItem(item++, 'x'.repeat(size));
      } catch {
        size >>= 1;
      }
    }
  });
  await tab.press(...ESCAPE);
  await tab.find(/^Enter Garden$/);
  assert.match(tab.boxes.join(), /Could not save savefile.ini: The browser has no room/);
  assert.equal(await tab.saved(), lastSave);

  await tab.press(...ESCAPE);
  await tab.until('the end', async () => await tab.state() === 'ended');
  await tab.until('the curtain', () => tab.run(() => getComputedStyle(curtain).opacity === '1'));
  assert.match(await tab.message(), /The game has ended/);
  await shoot('ended');
  assert.equal(await tab.load(), 'playing');
});

browserTest('a second tab leaves the garden to the first, and takes it once that one is gone',
            async ({tab, address, shoot}) => {
  await skipIntroduction(tab);
  assert.equal(await tab.load(address), 'playing');
  await tab.click(/^Enter Garden$/);
  // A tab hears of every change to the storage that another tab makes, in order.
  await tab.run(() => {
    globalThis.othersWrote = [];
    addEventListener('storage', ({key}) => othersWrote.push(key));
  });

  const second = await Tab.open(tab.browser);
  assert.equal(await second.load(address), 'elsewhere');
  assert.match(await second.message(), /garden is open in another tab/);
  await second.screenshot(join(screenshots, 'elsewhere.png'));
  await second.run(() => {
    Object.defineProperty(document, 'hidden', {value: true});
    document.dispatchEvent(new Event('visibilitychange'));
    dispatchEvent(new PageTransitionEvent('pagehide'));
    localStorage.setItem('last', 'of the second tab');
    globalThis.waited = true;
  });
  await tab.send('Page.bringToFront');
  await tab.until('word from the second tab', () => tab.run(() => othersWrote.length > 0));
  assert.deepEqual(await tab.run(() => othersWrote), ['last'], 'the second tab saved nothing');

  await tab.run(() => localStorage.removeItem('Radidode/savefile.ini'));
  await tab.press(...ESCAPE);
  await tab.until('a save from the first tab', () => tab.saved());
  await shoot('first_of_two');

  await tab.send('Page.close');
  await second.send('Page.bringToFront');
  await second.until('the garden in the second tab, unreloaded',
                     async () => await second.state() === 'playing');
  assert.ok(await second.run(() => globalThis.waited), 'the second tab was not reloaded');
  await second.click(/^Enter Garden$/);
  assert.deepEqual([second.errors, second.boxes], [[], []]);
});

browserTest('a name shows as typed, in the browser\'s own letters', async ({tab, address, shoot}) => {
  const hints = Array.from({length: 9}, (_, hint) => `number${hint}=1\n`).join('');
  await tab.prepare((options) => {
    const name = new URLSearchParams(location.search).get('name');
    localStorage['Radidode/options.ini'] = options;
    localStorage['Radidode/savefile.ini'] =
        `[Player]\nname=Ada\n[VazudData]\nSize=1\nName1="${name}"\nx1=620\ny1=300\n`;
  }, `[Tutorial]\nintro=1\n${hints}`);
  const onTheStatsPanel = async (name) => {
    assert.equal(await tab.load(`${address}?name=${encodeURIComponent(name)}`), 'playing');
    await tab.click(/^Enter Garden$/);
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
      await tab.send('Input.dispatchMouseEvent',
                     {type, x: 928, y: 32, button: 'left', clickCount: 1});
      await tab.frames(2);
    }
    const exactly = new RegExp(`^${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
    return {name: await tab.find(exactly), below: await tab.find(/^Ntrl Child$/)};
  };

  const typed = await onTheStatsPanel('No#1 Жук 好');
  await shoot('name_as_typed');
  const unknown = await onTheStatsPanel('No#1 ??? ?');
  assert.ok(typed.below.y - typed.name.y > 25, 'the name stands on one line');
  // Both begin at the same place, and the browser's letters are wider than question marks.
  assert.ok(typed.name.x > unknown.name.x + 5, `${typed.name.x} against ${unknown.name.x}`);
});

browserTest('a browser without WebGL 2 is told so', async ({tab, address, shoot}) => {
  await tab.prepare(() => { HTMLCanvasElement.prototype.getContext = () => null; });
  assert.equal(await tab.load(address), 'failed');
  assert.match(await tab.message(), /needs WebGL 2/);
  await shoot('no_webgl');
});
