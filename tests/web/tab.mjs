// The game in a browser's tab, played by what it shows.

import {once} from 'node:events';
import {writeFile} from 'node:fs/promises';
import {setTimeout as sleep} from 'node:timers/promises';

/** Only a failing test waits this long. */
const PATIENCE_MS = 120_000;

export class Tab {
  /** All that the console complained of. */
  errors = [];
  /** The text of each modal box, which is dismissed at once. */
  boxes = [];

  static async open(browser) {
    const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
    const tab = Object.assign(new Tab(), {browser, sessionId});
    tab.#listen();
    for (const domain of ['Page', 'Runtime', 'Log']) await tab.send(`${domain}.enable`);
    await tab.resize(960, 540);
    return tab;
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  resize(width, height, deviceScaleFactor = 1) {
    return this.send('Emulation.setDeviceMetricsOverride',
                     {width, height, deviceScaleFactor, mobile: false});
  }

  /** Runs the function in the page and answers what it does. */
  async run(code, ...values) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {
      expression: `(${code})(...${JSON.stringify(values)})`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception.description);
    return result.value;
  }

  /** Runs the function in every page to come, before its own scripts. */
  prepare(code, ...values) {
    return this.send('Page.addScriptToEvaluateOnNewDocument',
                     {source: `(${code})(...${JSON.stringify(values)})`});
  }

  /** Answers the page's state once loading is over. Without an address it reloads. */
  async load(url) {
    const loaded = once(this.browser, `${this.sessionId} Page.loadEventFired`);
    await (url ? this.send('Page.navigate', {url}) : this.send('Page.reload'));
    await loaded;
    await this.until('the end of loading', async () => await this.state() !== 'loading');
    return this.state();
  }

  state() { return this.run(() => document.body.dataset.state); }
  message() { return this.run(() => document.getElementById('message').innerText); }
  saved() { return this.run(() => localStorage.getItem('Radidode/savefile.ini')); }

  /** Answers the condition's first true value. */
  async until(what, condition) {
    for (const end = Date.now() + PATIENCE_MS; Date.now() < end; await sleep(20)) {
      const value = await condition();
      if (value) return value;
      if (this.errors.length > 0) break;
    }
    throw new Error(`Waited in vain for ${what}. ${this.errors.join('\n')}`);
  }

  /** Lets the game run about this many frames, or on a slow machine more. */
  frames(count) {
    return this.run(async (left) => {
      while (left-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  async texts() {
    const list = await this.run(() => radidode.ccall('shown_texts', 'string'));
    return [...list.matchAll(/(\S+) (\S+) ([^\f]*)\f/g)].map(
        ([, x, y, text]) => ({x: Number(x), y: Number(y), text}));
  }

  /** Waits for a text that matches, and for whatever it is written on to stop sliding. */
  find(pattern) {
    const look = async () => (await this.texts()).findLast(({text}) => pattern.test(text));
    return this.until(pattern, async () => {
      const before = await look();
      await this.frames(3);
      const after = await look();
      return before && after && Math.hypot(after.x - before.x, after.y - before.y) < 1 && after;
    });
  }

  async click(pattern) {
    const {x, y} = await this.find(pattern);
    await this.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
    await this.frames(2);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
    }
    await this.frames(6);
  }

  async touch(pattern) {
    const {x, y} = await this.find(pattern);
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await this.frames(6);
  }

  async press(key, windowsVirtualKeyCode = key.toUpperCase().charCodeAt(0)) {
    for (const type of ['keyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', {type, key, windowsVirtualKeyCode});
    }
    await this.frames(3);
  }

  async screenshot(file) {
    const {data} = await this.send('Page.captureScreenshot');
    await writeFile(file, data, 'base64');
  }

  #listen() {
    const on = (method, handler) => this.browser.on(`${this.sessionId} ${method}`, handler);
    on('Runtime.exceptionThrown', ({exceptionDetails: {exception, text}}) => {
      this.errors.push(exception?.description ?? text);
    });
    on('Runtime.consoleAPICalled', ({type, args}) => {
      if (type === 'error' || type === 'warning') this.errors.push(args[0].value);
    });
    on('Log.entryAdded', ({entry: {level, text}}) => {
      // WebGL's errors arrive as warnings.
      if (level === 'error' || /INVALID_/.test(text)) this.errors.push(text);
    });
    on('Page.javascriptDialogOpening', ({message}) => {
      this.boxes.push(message);
      this.send('Page.handleJavaScriptDialog', {accept: false}).catch(() => {});
    });
  }
}
