// Each on their own: every phone answers every word once, and hears how it went when the word closes.
function eachRound(m) {
  state.mode = "each";
  state.round = m.round;
  state.open = true;
  state.tried = new Set();
  state.sending = false;
  // After a reload the laptop says what this player already answered for the word.
  state.answered = typeof m.answered === "number" ? m.answered : kNotAnswered;
  setPlaying(true);
  enterEach();
  const turn = $("turn");
  turn.hidden = false;
  turn.classList.add("mine");
  const of = Number(m.of) > 0 ? " · " + (Number(m.round) + 1) + "/" + Number(m.of) : "";
  turn.textContent = "모두 각자 풀어요" + of;
  runPassage(Number(m.ms));
  buildTiles(m.covered || []);
  if (state.answered !== kNotAnswered) showTaken(state.answered);
  else { $("eachCard").hidden = true; $("tiles").hidden = false; }
}

function enterEach() {
  document.body.classList.add("each");
  $("waiting").hidden = true;
  clearTimeout(state.verdictTimer);
  $("verdict").textContent = "";
}

function leaveEach() {
  document.body.classList.remove("each");
  state.answered = kNotAnswered;
  state.sending = false;
  $("passage").hidden = true;
  $("eachCard").hidden = true;
  $("tiles").hidden = false;
}

// The bar empties over the word's passage, on the page's own clock.
function runPassage(ms) {
  const bar = $("passage");
  const fill = bar.firstElementChild;
  fill.classList.remove("running");
  bar.hidden = !(ms > 0);
  if (bar.hidden) return;
  void fill.offsetWidth; // starts the animation over
  fill.style.animationDuration = Math.min(ms, 600000) + "ms";
  fill.classList.add("running");
}

function showCard(head, kind, mark, mine, note) {
  $("tiles").hidden = true;
  $("eachCard").hidden = false;
  $("eachHead").textContent = head;
  $("eachHead").className = "verdict " + kind;
  $("eachMark").textContent = mark;
  $("eachMark").hidden = mark === "";
  $("eachMark").className = mine ? "mark mine" : "mark";
  $("eachNote").textContent = note;
  $("eachCount").textContent = "";
}

function showTaken(tile) {
  enableTiles();
  showCard("답을 보냈어요", "sent", tile >= 0 ? Number(tile) + 1 + "번" : "", true, "");
}

// Sat down while a word was in flight: this phone answers from the next one.
function eachWait() {
  state.mode = "each";
  state.open = false;
  setPlaying(true);
  enterEach();
  const turn = $("turn");
  turn.hidden = false;
  turn.classList.add("mine");
  turn.textContent = "모두 각자 풀어요";
  $("passage").hidden = true;
  $("tiles").replaceChildren();
  showCard("다음 단어부터 풀어요", "later", "", false, "");
}

function eachVerdict(m) {
  state.open = false;
  state.sending = false;
  setPlaying(true);
  enterEach();
  $("myPoints").textContent = m.points;
  $("passage").hidden = true;
  $("tiles").replaceChildren();
  const missing = !(m.answer >= 0);
  const head = missing ? "못 풀었어요" : m.right ? "정답" : "오답";
  const kind = missing ? "late" : m.right ? "right" : "wrong";
  const mine = !missing && !m.right ? "내 답 " + (Number(m.answer) + 1) + "번 · " : "";
  showCard(head, kind, Number(m.tile) + 1 + "번 자리", false, mine + "지금까지 " + m.points + "점");
  $("eachCount").textContent = countText(m.count);
}

// The class's count, worded as over the track: "10명 중 7명 정답 · 무응답 2명".
function countText(count) {
  if (!count || !(Number(count.of) > 0)) return "";
  const none = Number(count.none) > 0 ? " · 무응답 " + Number(count.none) + "명" : "";
  return Number(count.of) + "명 중 " + Number(count.right) + "명 정답" + none;
}

function eachIgnored(m) {
  state.sending = false;
  if (m.reason === "again") {
    // The tile it names is the tap just refused, not the answer taken before.
    if (state.answered === kNotAnswered) state.answered = kAnsweredUntold;
    showTaken(state.answered);
  } else if (m.reason === "late") {
    state.open = false;
  } else if (m.reason === "from-next") {
    eachWait();
    return;
  }
  for (const b of $("tiles").children) b.classList.remove("chosen");
  enableTiles();
}
