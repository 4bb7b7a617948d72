// The app in Debian's Chromium against the virtual controller: every byte goes through the
// serial stand-in and the bridge to ambrel-sim's pseudo-terminal at the speed the page set.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, readFileSync, readdirSync, existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startSim, startBridge } from './support/bridge.mjs';
import { launchBrowser, openApp, nextBox, boxOpen, fieldSelector, forgetBoxes } from './support/browser.mjs';

const site = process.env.AMBREL_WEB_SITE;
const simProgram = process.env.AMBREL_SIM;
const cliProgram = process.env.AMBREL_CLI;
const scratch = mkdtempSync(join(tmpdir(), 'ambrel-web-'));

// Values that every entry check accepts, so that Write Flash goes through as read.
const parameters = join(scratch, 'controller.el');
writeFileSync(parameters, [
  '[Basic]', 'LBP=41', 'LC=20', 'ALC0=35', 'ALBP9=90', 'WD=12', 'SMM=1', 'SMS=6',
  '[Pedal Assist]', 'PT=2', 'SC=30', 'SDN=4', 'TS=25', 'CD=4', 'SD=10', 'KC=60',
  '[Throttle Handle]', 'SV=11', 'EV=42', 'SC=20',
  '[Torque]', 'BV=750', 'EV0=300', 'EV1=4500', 'DV3=120', 'SS40=7', 'SDS100=9', '',
].join('\r\n'));

let sim;
let bridge;
let browser;
let page;
let fields;
const field = (pageNumber, key) => fieldSelector(fields, pageNumber, key);
const value = (selector) => page.$eval(selector, (e) => e.value);
const text = (selector) => page.$eval(selector, (e) => e.textContent);
const click = (selector) => page.click(selector);
const command = (name) => `button[data-command="${name}"]`;

before(async () => {
  assert.ok(site && existsSync(join(site, 'index.html')), 'the built app (AMBREL_WEB_SITE)');
  sim = await startSim(simProgram, ['--parameters', parameters]);
  bridge = await startBridge({ site, devicePath: sim.path });
  browser = await launchBrowser();
  ({ page } = await openApp(browser, bridge.url));
  fields = JSON.parse(await page.evaluate(() => JSON.stringify([...document.querySelectorAll('[data-key]')]
    .map((e) => ({ i: Number(e.id.replace('field-', '')), key: e.dataset.key, page: Number(e.closest('[role=tabpanel]').id.replace('page-', '')) })))));
});

after(async () => {
  await browser?.close();
  await bridge?.stop();
  await sim?.stop();
});

test('Connect scans from 1200 bit/s and finds the controller at 9600', async () => {
  assert.equal(await page.$eval(command('ReadFlash'), (e) => e.disabled), true);
  await click(command('Connect'));
  await page.waitForFunction(() => document.querySelector('.info').textContent !== 'Manufacturer:', { timeout: 8000 });
  assert.equal(await text('.info'), 'Manufacturer:VCTL');
  assert.equal(await page.$eval('#speed', (e) => e.value), '9600');
  assert.deepEqual(bridge.state.speeds.slice(0, 2), [1200, 9600]);
  assert.equal(await page.$eval(command('ReadFlash'), (e) => e.disabled), false);
  await page.waitForFunction(() => document.querySelector('[role=status]').textContent.startsWith('Connected to VCTL'));
});

test('Read Flash fills the four pages', async () => {
  await click(command('ReadFlash'));
  assert.equal(await nextBox(page), 'Read Flash successfully.');
  assert.equal(await value(field(0, 'LC')), '20');
  assert.equal(await value(field(0, 'LBP')), '41');
  assert.equal(await value(field(1, 'SC')), '30');
  assert.equal(await value(field(2, 'EV')), '42');
  assert.equal(await value(field(3, 'SDS100')), '9');
  assert.equal(await page.$eval(field(0, 'SMM'), (e) => e.selectedOptions[0]?.textContent), 'Internal,Motor Meter');

  // Every page fits a 1366x768 screen under the browser's own bars, without scrolling.
  await page.setViewport({ width: 1366, height: 680 });
  try {
    for (const tab of [0, 1, 2, 3]) {
      await click(`#tab-${tab}`);
      const [width, height] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      assert.ok(width <= 1366 && height <= 680, `page ${tab}: ${width}x${height}`);
    }
  } finally {
    await page.setViewport({ width: 1366, height: 768 });
  }
});

test('Save gives the file that the desktop writes for the same controller', async () => {
  const downloads = join(scratch, 'downloads');
  const client = await page.createCDPSession();
  await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await click('.menu button:nth-of-type(1)');
  await page.waitForSelector('#save-name');
  await page.$eval('#save-name', (e) => { e.value = 'bike.el'; });
  await page.click('dialog[aria-label=Save] .box-buttons button');
  const saved = join(downloads, 'bike.el');
  for (let i = 0; i < 50 && !existsSync(saved); i += 1) await new Promise((r) => setTimeout(r, 100));
  const web = readFileSync(saved);

  // The desktop's reader on a second controller holding the same values.
  const twin = await startSim(simProgram, ['--parameters', parameters]);
  try {
    const desktop = join(scratch, 'desktop.el');
    execFileSync(cliProgram, ['--port', twin.path, '--no-history', 'read', desktop], { env: { ...process.env, HOME: scratch } });
    assert.equal(web.toString('latin1'), readFileSync(desktop).toString('latin1'));
  } finally {
    await twin.stop();
  }
});

test('Load puts a saved file back into the pages, and refuses a file that is none', async () => {
  await click('#tab-3');
  await page.$eval(field(3, 'BV'), (e) => { e.value = ''; });
  await page.type(field(3, 'BV'), '1234');
  assert.equal(await value(field(3, 'BV')), '1234');
  const [chooser] = await Promise.all([page.waitForFileChooser(), click('.menu button:nth-of-type(2)')]);
  await chooser.accept([join(scratch, 'downloads', 'bike.el')]);
  await page.waitForFunction(() => document.querySelector('.note').textContent.startsWith('Loaded'));
  assert.equal(await text('.note'), 'Loaded bike.el: 102 values');
  assert.equal(await value(field(3, 'BV')), '750');

  const notes = join(scratch, 'notes.txt');
  writeFileSync(notes, 'shopping list\r\nbrake pads\r\n');
  const [second] = await Promise.all([page.waitForFileChooser(), click('.menu button:nth-of-type(2)')]);
  await second.accept([notes]);
  assert.equal(await nextBox(page), 'notes.txt: not a parameter file: no [Basic] section.');
  assert.equal(await value(field(3, 'BV')), '750');
});

test('An entry out of range stops Write Flash with its box; corrected, Write Flash goes through', async () => {
  await click('#tab-1');
  await page.$eval(field(1, 'SDN'), (e) => { e.value = ''; e.dispatchEvent(new Event('input')); });
  await page.type(field(1, 'SDN'), '25');
  await click('#tab-0');
  await click(command('WriteFlash'));
  const sentBefore = bridge.state.sent.length;
  assert.equal(await nextBox(page), 'The Startup Dgree is out of range,Please input again.');
  assert.equal(bridge.state.sent.length, sentBefore, 'nothing sent');

  await click('#tab-1');
  await page.click(field(1, 'SDN'), { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type('5x');
  assert.equal(await value(field(1, 'SDN')), '5');
  await click(command('WriteFlash'));
  assert.equal(await nextBox(page), 'Write Flash successfully.');
});

test('The controller refusing a field brings its page to the front with the focus in the field', async () => {
  sim.command('fault refuse=3');
  await click('#tab-1');
  await page.focus(field(1, 'KC'));
  await click(command('WritePedalAssist'));
  assert.equal(await nextBox(page), 'The Start Current setting error,Please reset.');
  await page.waitForFunction((s) => document.activeElement === document.querySelector(s), {}, field(1, 'SC'));
});

test('Find Field by keyboard brings the field to the front, and its help names what it accepts', async () => {
  await click('#tab-3');
  await page.keyboard.down('Control');
  await page.keyboard.press('f');
  await page.keyboard.up('Control');
  await page.keyboard.type('spdmeter signal');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#tab-0', (e) => e.getAttribute('aria-selected')), 'true');
  await page.waitForFunction((s) => document.activeElement === document.querySelector(s), {}, field(0, 'SMS'));
  assert.match(await text('.help'), /file key SMS\..*Accepted: 1 to 36/s);
  assert.equal(await page.$eval('.find', (e) => e.classList.contains('hidden')), true);
});

test('Typed values survive a reload until the next Read', async () => {
  await click('#tab-2');
  await page.$eval(field(2, 'SV'), (e) => { e.value = ''; e.dispatchEvent(new Event('input')); });
  await page.type(field(2, 'SV'), '17');
  await page.reload();
  forgetBoxes();
  await page.waitForFunction(() => window.ambrelReady === true);
  assert.equal(await value(field(2, 'SV')), '17');
  assert.equal(await page.$eval('#tab-2', (e) => e.classList.contains('marked')), false);
});

test('A port where nothing answers gets the scan\'s advice after two cycles, and the scan goes on', async () => {
  sim.command('baud 2400');
  await click(command('Connect'));
  const status = '[role=status]';
  await page.waitForFunction((s) => document.querySelector(s).textContent.startsWith('Scanning: trying'), {}, status);
  assert.doesNotMatch(await text(status), /no answer yet/);
  await page.waitForFunction((s) => document.querySelector(s).textContent.includes('no answer yet: check that the controller is powered'), { timeout: 8000 }, status);

  // A speed picked during the scan: the scan goes on from the one after it.
  const opened = bridge.state.speeds.length;
  await page.select('#speed', '38400');
  await page.waitForFunction((s) => document.querySelector(s).textContent.startsWith('Scanning: trying 115200'), { timeout: 3000 }, status);
  // The page says which speed it tries as it asks the port to reopen; the bridge hears of the
  // reopen a moment later, over the WebSocket.
  const picked = () => bridge.state.speeds.slice(opened).filter((speed) => speed !== 9600);
  for (const end = Date.now() + 3000; picked().length === 0 && Date.now() < end;) {
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.deepEqual(bridge.state.speeds.slice(opened).filter((speed) => speed !== 9600).slice(0, 1), [115200]);
  sim.command('baud 9600');
  await page.waitForFunction((s) => document.querySelector(s).textContent.startsWith('Connected to VCTL'), { timeout: 8000 }, status);
});

test('Continuous Get shows changing samples; a pulled adapter gives one "Error sending!" and the polling stops', async () => {
  await page.waitForFunction(() => document.querySelector('[role=status]').textContent.startsWith('Connected to VCTL'));
  await click('#tab-3');
  await click(command('ContinuousGet'));
  assert.equal(await page.$eval(command('ReadFlash'), (e) => e.disabled), true);
  const samples = new Set();
  for (let i = 0; i < 30 && samples.size < 3; i += 1) {
    samples.add(await page.$$eval('.about-tq input', (inputs) => inputs.map((e) => e.value).join(' ')));
    await new Promise((r) => setTimeout(r, 200));
  }
  assert.ok(samples.size >= 3, `samples seen: ${[...samples].join(' | ')}`);

  bridge.pull();
  assert.equal(await nextBox(page), 'Error sending!');
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal(await boxOpen(page), false);
  assert.equal(await text(command('ContinuousGet')), 'Continuous Get');
  assert.equal(await page.$eval(command('ReadFlash'), (e) => e.disabled), false);
});

test('Once loaded, the app opens without a network', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.setOfflineMode(true);
  try {
    await page.reload();
    forgetBoxes();
    await page.waitForFunction(() => window.ambrelReady === true);
    assert.equal(await page.$eval('#tab-3', (e) => e.getAttribute('aria-selected')), 'true');
  } finally {
    await page.setOfflineMode(false);
  }
});

test('A browser without Web Serial gets the page that names the browsers that work', async () => {
  const { page: plain } = await openApp(browser, bridge.url, { withSerial: false });
  await plain.waitForSelector('.unsupported');
  assert.match(await plain.$eval('.unsupported', (e) => e.textContent), /Chrome.*Edge/);
  await plain.close();
});
