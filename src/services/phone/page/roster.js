// A class with a roster: a child taps its name (one seat a name), a visitor types a nickname.
// More names than this get a filter box above them.
const kFilterFrom = 21;

// The child this phone sat down as last, kept across Sundays; nothing when unknown.
function rememberedChild() {
  try {
    const child = JSON.parse(localStorage.getItem("quizChild") || "null");
    return child && typeof child.id === "number" && typeof child.name === "string" ? child : null;
  } catch (e) {
    return null;
  }
}

function usingNames() {
  return state.roster && state.names.length > 0 && !state.typing;
}

// The join view as the class has it: the names (or the question for the child this
// phone knows), or the nickname form of a visitor or of a class without a roster.
function showJoin() {
  const names = usingNames();
  $("rosterView").hidden = !names;
  $("joinForm").hidden = names;
  $("backToNames").hidden = !(state.roster && state.names.length > 0);
  if (names) showNames();
  show("joinView");
}

function showNames() {
  const known = rememberedChild();
  const entry = known ? state.names.find((n) => n.id === known.id) : undefined;
  const ask = state.askConfirm && entry !== undefined && !entry.taken;
  $("confirm").hidden = !ask;
  $("pick").hidden = ask;
  if (ask) {
    $("confirmName").textContent = entry.name;
    $("confirmYes").onclick = () => joinAs(entry.id);
    return;
  }
  buildNames();
}

function buildNames() {
  const many = state.names.length >= kFilterFrom;
  $("filter").hidden = !many;
  const filter = many ? $("filter").value.trim() : "";
  const box = $("names");
  box.replaceChildren();
  for (const entry of state.names) {
    if (filter && !String(entry.name).includes(filter)) continue;
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = entry.name;
    button.dataset.child = entry.id;
    if (entry.taken) {
      // Seated on another phone: shown, not tappable.
      button.disabled = true;
      button.classList.add("taken");
      const note = document.createElement("small");
      note.textContent = "참가 중";
      button.appendChild(note);
    }
    button.onclick = () => joinAs(entry.id);
    box.appendChild(button);
  }
}

function joinAs(child) {
  const code = $("code").value.trim();
  if (!code) { $("rosterMessage").textContent = reasons.nocode; $("code").focus(); return; }
  $("rosterMessage").textContent = "";
  send({ t: "join", code: code, child: child });
}

$("filter").addEventListener("input", buildNames);
$("confirmOther").addEventListener("click", () => { state.askConfirm = false; showJoin(); });
$("notOnRoster").addEventListener("click", () => { state.typing = true; $("rosterMessage").textContent = ""; showJoin(); });
$("backToNames").addEventListener("click", () => { state.typing = false; $("joinMessage").textContent = ""; showJoin(); });
$("leave").addEventListener("click", () => send({ t: "leave" }));
