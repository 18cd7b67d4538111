// A class of phones for korvanel-show-class-on-loopback: each phone is a headless
// Chromium page that reaches the laptop from an address of its own (127.0.0.20,
// 127.0.0.21, ...) through a small SOCKS proxy of this script's, joins with a name
// (and a team), and answers every word it is told of, each on their own.
//
//   npm install --prefix /tmp/pw playwright-core
//   NODE_PATH=/tmp/pw/node_modules node tests/show/play-class.mjs PORT CODE LOG CMDS OUT
//
// LOG is the show program's output (its "word W tile T" lines); CMDS a file the
// script reads commands from, one a line, as they are appended:
//   join            every phone opens the page and joins (its name and team below)
//   team N          every phone N-th in its team row picks again: phone i takes team[i]
//   play on|off     answer the words as they set off, or stop answering
//   reload I        phone I reloads its page
//   late            the latecomer (the last phone) opens the page and joins
//   shot PREFIX     every phone's screen to OUT/PREFIX-<i>.png
//   quit
// Everything listens on loopback only, and every wait is bounded.
import fs from "node:fs";
import { createRequire } from "node:module";
import net from "node:net";

// Found through NODE_PATH, where npm put it: nothing is installed in the repository.
const { chromium } = createRequire(import.meta.url)("playwright-core");

const [port, code, logPath, cmdPath, outDir] = process.argv.slice(2);
if (!cmdPath || !outDir) {
  console.error("usage: play-class.mjs PORT CODE LOG CMDS OUT");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// Who the class is: names (one of 16 characters, two the same), a team each
// (-1 none), how fast each answers and how often wrongly. Two phones play alike, so
// they tie; one never answers; the last comes late.
const kids = [
  { name: "하은", team: 0, delay: 900, wrongEvery: 0 },
  { name: "서준", team: 1, delay: 1300, wrongEvery: 4 },
  { name: "지우", team: 2, delay: 1700, wrongEvery: 3 },
  { name: "세상에서제일귀여운우리반막내둥이", team: 0, delay: 1100, wrongEvery: 5 },
  { name: "민준", team: 1, delay: 2100, wrongEvery: 0 },
  { name: "민준", team: 2, delay: 2600, wrongEvery: 6 },
  { name: "예린", team: 0, delay: 1500, wrongEvery: 0 },
  { name: "예린쌍둥이", team: 1, delay: 1500, wrongEvery: 0 },
  { name: "안대답", team: 2, delay: -1, wrongEvery: 0 },
  { name: "늦은아이", team: 1, delay: 3000, wrongEvery: 2 },
];
const viewports = [0, 1, 2, 3, 4, 5, 6].map(() => ({ width: 360, height: 740 }));
viewports.push({ width: 320, height: 568 }, { width: 320, height: 568 }, { width: 320, height: 568 });

// One SOCKS5 proxy a phone, connecting out from the phone's own loopback address.
function startProxy(localAddress) {
  return new Promise((resolve) => {
    const server = net.createServer((client) => {
      client.once("data", (hello) => {
        if (hello[0] !== 5) return client.destroy();
        client.write(Buffer.from([5, 0]));
        client.once("data", (req) => {
          if (req[0] !== 5 || req[1] !== 1) return client.destroy();
          let host;
          let at;
          if (req[3] === 1) { host = `${req[4]}.${req[5]}.${req[6]}.${req[7]}`; at = 8; }
          else if (req[3] === 3) { host = req.subarray(5, 5 + req[4]).toString(); at = 5 + req[4]; }
          else return client.destroy();
          const toPort = req.readUInt16BE(at);
          if (!/^127\./.test(host) && host !== "localhost") return client.destroy();
          const out = net.connect({ host, port: toPort, localAddress }, () => {
            client.write(Buffer.from([5, 0, 0, 1, 0, 0, 0, 0, 0, 0]));
            out.pipe(client);
            client.pipe(out);
          });
          out.on("error", () => client.destroy());
          client.on("error", () => out.destroy());
        });
      });
    });
    server.listen(0, "127.0.0.1", () => resolve(server.address().port));
  });
}

const phones = [];
async function openPhone(i) {
  const proxyPort = await startProxy(`127.0.0.${20 + i}`);
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", `--proxy-server=socks5://127.0.0.1:${proxyPort}`,
      "--proxy-bypass-list=<-loopback>"],
  });
  const page = await browser.newPage({ viewport: viewports[i], deviceScaleFactor: 1 });
  phones[i] = { browser, page, kid: kids[i], answered: new Set() };
  await page.goto(`http://127.0.0.1:${port}/?code=${code}`, { timeout: 30000 });
  await page.waitForSelector("#joinView:not([hidden]), #playView:not([hidden])", { timeout: 30000 });
  if (await page.isVisible("#joinView")) {
    // With a roster the child taps its own name; a visitor says it is not on it.
    await page.waitForSelector("#names button", { timeout: 2000 }).catch(() => {});
    const named = page.locator("#names button").filter({ hasText: new RegExp(`^${kids[i].name}`) });
    if ((await named.count()) > 0) {
      await named.first().click({ timeout: 5000 });
      return;
    }
    if (await page.isVisible("#notOnRoster")) await page.click("#notOnRoster");
    await page.fill("#name", kids[i].name);
    if (kids[i].team >= 0 && (await page.isVisible("#teamBox"))) {
      await page.locator("#teams button").nth(kids[i].team).click({ timeout: 5000 });
    }
    await page.click("#joinForm button[type=submit]");
  }
}

async function answer(i, word, index, tile) {
  const phone = phones[i];
  if (!phone || phone.kid.delay < 0 || phone.answered.has(word)) return;
  phone.answered.add(word);
  await new Promise((r) => setTimeout(r, phone.kid.delay));
  const wrong = phone.kid.wrongEvery > 0 && (index + 1) % phone.kid.wrongEvery === 0;
  const buttons = phone.page.locator("#tiles button:not([disabled])");
  const count = await buttons.count();
  const labels = [];
  for (let b = 0; b < count; ++b) labels.push(await buttons.nth(b).textContent());
  let pick = labels.indexOf(String(tile + 1));
  if (pick < 0) return;
  if (wrong && count > 1) pick = (pick + 1) % count;
  await buttons.nth(pick).click({ timeout: 3000 }).catch(() => {});
}

let playing = false;
let logRead = 0;
let cmdRead = 0;
let game = 0;
function newLines(path, from) {
  const text = fs.existsSync(path) ? fs.readFileSync(path, "utf8") : "";
  const lines = text.slice(from).split("\n");
  const complete = lines.slice(0, -1);
  return { lines: complete, next: from + complete.reduce((n, l) => n + Buffer.byteLength(l) + 1, 0) };
}

async function command(line) {
  const [verb, arg] = line.trim().split(/\s+/);
  console.log("command", line.trim());
  if (verb === "join") {
    for (let i = 0; i < kids.length - 1; ++i) await openPhone(i).catch((e) => console.log("join", i, e.message));
  } else if (verb === "late") {
    await openPhone(kids.length - 1).catch((e) => console.log("late", e.message));
  } else if (verb === "team") {
    for (const phone of phones) {
      if (!phone || !(await phone.page.isVisible("#teamPick"))) continue;
      await phone.page.locator("#pickTeams button").nth(Math.max(phone.kid.team, 0)).click({ timeout: 5000 });
    }
  } else if (verb === "play") {
    playing = arg === "on";
    for (const phone of phones) if (phone) phone.answered.clear();
    ++game;
  } else if (verb === "reload") {
    await phones[Number(arg)]?.page.reload().catch(() => {});
  } else if (verb === "shot") {
    for (let i = 0; i < phones.length; ++i) {
      if (phones[i]) await phones[i].page.screenshot({ path: `${outDir}/${arg}-${i}.png` }).catch(() => {});
    }
  } else if (verb === "quit") {
    for (const phone of phones) if (phone) await phone.browser.close().catch(() => {});
    process.exit(0);
  }
}

// Bounded: a class lasts at most two hours.
const until = Date.now() + 2 * 3600 * 1000;
while (Date.now() < until) {
  const log = newLines(logPath, logRead);
  logRead = log.next;
  for (const line of log.lines) {
    const m = /^word (\d+) tile (\d+)/.exec(line);
    if (m && playing) {
      const word = `${game}:${m[1]}`;
      for (let i = 0; i < phones.length; ++i) answer(i, word, Number(m[1]), Number(m[2])).catch(() => {});
    }
  }
  const cmds = newLines(cmdPath, cmdRead);
  cmdRead = cmds.next;
  for (const line of cmds.lines) if (line.trim()) await command(line);
  await new Promise((r) => setTimeout(r, 100));
}
process.exit(0);
