#!/usr/bin/env node
// usage: serve.mjs FOLDER PORT
// Serves a folder of static files to this machine alone.

import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

// A browser insists on these; for the rest it does not ask.
const TYPES = {
  '.css': 'text/css',
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
};

/** Port 0 takes any that is free. Answers the listening server and its address. */
export async function serve(folder, port) {
  const server = createServer(async (request, response) => {
    try {
      // Parsing resolves every "..", so no path leads out of the folder.
      const path = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
      const bytes = await readFile(join(folder, path));
      response.setHeader('Content-Type', TYPES[extname(path)] ?? 'application/octet-stream');
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  try {
    const {address} = await serve(folder, Number(port));
    console.log(`Play at ${address} (Ctrl+C stops the server)`);
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    console.error(`Port ${port} is taken. Choose another, as in: make serve PORT=${Number(port) + 1}`);
    process.exitCode = 1;
  }
}
