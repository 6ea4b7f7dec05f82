// Downloads the game, starts it, and shows the curtain before and after it.

import {download} from './download.js';

const element = (id) => document.getElementById(id);
/** What the curtain says while the game loads. */
const waking = element('message').textContent;

function show(state, message) {
  document.body.dataset.state = state;
  if (message) element('message').textContent = message;
}

/** Lets another tab have the garden. */
let releaseGarden = () => {};

/** What the game's Host calls. */
const page = {
  showGame: () => show('playing'),
  showEnd: () => {
    releaseGarden();
    show('ended', 'The game has ended.\nReload the page to play again.');
  },
  showFailure: (text) => {
    releaseGarden();
    show('failed', text);
  },
};

/**
 * Resolves once this tab has the garden to itself. Every tab of the site shares its storage, so a
 * second game would save its own old garden over the first one's: while another tab holds the
 * lock, this one says so and waits in line for it. The browser lets go of the lock when the tab
 * goes, however it goes; a browser without locks has to do without.
 */
function claimGarden() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const keep = () => {
      resolve();
      return new Promise((release) => { releaseGarden = release; });
    };
    navigator.locks.request('Radidode', {ifAvailable: true}, (lock) => {
      if (lock) return keep();
      show('elsewhere', 'Your garden is open in another tab.\nClose that one to play here.');
      navigator.locks.request('Radidode', keep);
      return undefined;
    });
  });
}

function hasWebGl2() {
  const context = document.createElement('canvas').getContext('webgl2');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context);
}

function loadImage(path, bytes) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`${path} is damaged`));
    image.src = URL.createObjectURL(new Blob([bytes], {type: 'image/webp'}));
  });
}

function install(assets, {FS}) {
  for (const [path, bytes] of assets) {
    FS.mkdirTree(`/${path.slice(0, path.lastIndexOf('/'))}`);
    FS.writeFile(`/${path}`, bytes, {canOwn: true});
  }
}

async function start() {
  await claimGarden();
  show('loading', waking);
  const files = await download('download.txt', (part) => { element('progress').value = part; });
  const assets = [...files].filter(([path]) => path.startsWith('assets/'));
  const images = new Map();
  for (const [path, bytes] of assets) {
    if (path.endsWith('.webp')) images.set(`/${path}`, await loadImage(path, bytes));
  }
  globalThis.radidode = await startRadidode({
    page,
    images,
    wasmBinary: files.get('radidode.wasm'),
    preRun: [(program) => install(assets, program)],
  });
}

element('canvas').addEventListener('contextmenu', (event) => event.preventDefault());
element('again').addEventListener('click', () => location.reload());
// Leaving ended the game, so a page that the Back button brings out of the cache starts anew.
addEventListener('pageshow', (event) => event.persisted && location.reload());

if (hasWebGl2()) {
  start().catch((error) => page.showFailure(`The game could not be loaded.\n${error.message}`));
} else {
  page.showFailure('The game needs WebGL 2, which this browser lacks or has switched off.');
}
