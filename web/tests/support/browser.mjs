// Debian's Chromium, headless, driven by puppeteer-core; the page with the serial stand-in.
import puppeteer from 'puppeteer-core';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const standIn = readFileSync(join(here, 'serial-stand-in.js'), 'utf8');

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Root in CI has no user namespace for the sandbox; the tests only ever load local files.
    args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run', '--window-size=1366,768'],
    defaultViewport: { width: 1366, height: 768 },
  });
}

export async function openApp(browser, url, { withSerial = true } = {}) {
  forgetBoxes();
  const page = await browser.newPage();
  if (withSerial) await page.evaluateOnNewDocument(standIn);
  else await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serial; });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  if (process.env.AMBREL_WEB_DEBUG) page.on('console', (message) => console.log('page:', message.text()));
  await page.goto(url);
  if (withSerial) await page.waitForFunction(() => window.ambrelReady === true);
  return { page, errors };
}

// The next box the page shows: its caption and text; OK closes it.
let seen = 0;
export function forgetBoxes() { seen = 0; }
export async function nextBox(page, timeout = 8000) {
  const handle = await page.waitForFunction((after) => {
    const box = document.querySelector('dialog.box[open][data-seq]');
    return box && Number(box.dataset.seq) > after ? Number(box.dataset.seq) : false;
  }, { timeout }, seen);
  seen = await handle.jsonValue();
  const text = await page.$eval('dialog.box[open] #box-text', (e) => e.textContent);
  await page.click('dialog.box[open] .box-ok');
  return text;
}

// Whether a box is open now.
export const boxOpen = (page) => page.$eval('body', () => Boolean(document.querySelector('dialog.box[open][data-seq]')));

export const fieldSelector = (fields, page, key) => `#field-${fields.find((f) => f.page === page && f.key === key).i}`;
