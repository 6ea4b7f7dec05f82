async function request(path) {
  // Asking the server every time keeps files of two versions from meeting.
  const response = await fetch(path, {cache: 'no-cache'});
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return response;
}

async function receive(path, onBytes) {
  const reader = (await request(path)).body.getReader();
  const chunks = [];
  for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
    chunks.push(chunk.value);
    onBytes(chunk.value.length);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

/**
 * Fetches the files of a list whose lines are "SIZE PATH", reporting progress from 0 to 1.
 * Answers a map from each path to its bytes.
 */
export async function download(list, onProgress) {
  const lines = (await (await request(list)).text()).trim().split('\n');
  const files = lines.map((line) => line.split(' '));
  const total = files.reduce((sum, [size]) => sum + Number(size), 0);
  let received = 0;
  const onBytes = (count) => onProgress((received += count) / total);
  const entries = files.map(async ([, path]) => [path, await receive(path, onBytes)]);
  return new Map(await Promise.all(entries));
}
