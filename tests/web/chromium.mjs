// A headless Chromium, driven through its DevTools protocol over a pipe.

import {spawn} from 'node:child_process';
import {EventEmitter, once} from 'node:events';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const FLAGS = [
  '--headless', '--remote-debugging-pipe', '--no-first-run', '--mute-audio',
  '--disable-dev-shm-usage',
  // WebGL in software, whatever the machine has.
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-watchdog',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic',
  // Chromium refuses to run its sandbox as root.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

/** Emits each event of the protocol under the name "SESSION METHOD". */
export class Chromium extends EventEmitter {
  #profile = mkdtempSync(join(tmpdir(), 'radidode-chromium-'));
  #process = spawn('chromium', [...FLAGS, `--user-data-dir=${this.#profile}`],
                   {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
  #calls = new Map();
  #lastCall = 0;

  constructor() {
    super();
    let unfinished = '';
    this.#process.stdio[4].setEncoding('utf8').on('data', (data) => {
      const messages = (unfinished + data).split('\0');
      unfinished = messages.pop();
      for (const message of messages) this.#receive(JSON.parse(message));
    });
    this.#process.on('exit', () => {
      for (const id of this.#calls.keys()) this.#receive({id, error: {message: 'Chromium quit'}});
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.#lastCall;
    this.#process.stdio[3].write(`${JSON.stringify({id, method, params, sessionId})}\0`);
    return new Promise((resolve, reject) => this.#calls.set(id, {method, resolve, reject}));
  }

  async close() {
    this.send('Browser.close').catch(() => {});
    await once(this.#process, 'exit');
    rmSync(this.#profile, {recursive: true, force: true, maxRetries: 10});
  }

  #receive({id, result, error, method, params, sessionId}) {
    const call = this.#calls.get(id);
    this.#calls.delete(id);
    if (!call) this.emit(`${sessionId} ${method}`, params);
    else if (error) call.reject(new Error(`${call.method}: ${error.message}`));
    else call.resolve(result);
  }
}
