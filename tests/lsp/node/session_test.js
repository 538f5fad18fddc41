// The session of the Neovim test as VS Code speaks it: the protocol modules
// VS Code's language client is built on (vscode-languageserver-protocol over
// vscode-jsonrpc) drive `scenario_tool lsp` on the built-in texts.
//
//   node session_test.js SCENARIO_TOOL
"use strict";

const assert = require("assert");
const {execFileSync, spawn} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {pathToFileURL} = require("url");
const protocol = require("vscode-languageserver-protocol/node");

async function main() {
  const tool = process.argv[2];
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "scenario-lsp-"));
  try {
    execFileSync(tool, ["texts", folder]);
    await session(tool, folder);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

async function session(tool, folder) {
  const server = spawn(tool, ["lsp", "--debounce", "50"], {stdio: ["pipe", "pipe", "inherit"]});
  const connection = protocol.createProtocolConnection(
      new protocol.StreamMessageReader(server.stdout), new protocol.StreamMessageWriter(server.stdin));
  const published = new Map();  // uri -> the diagnostics published last
  const waiting = [];
  connection.onNotification(protocol.PublishDiagnosticsNotification.type, (params) => {
    published.set(params.uri, params.diagnostics);
    for (const wait of waiting.splice(0)) wait();
  });
  connection.listen();
  // Waits until the diagnostics of `uri` satisfy `test`.
  async function diagnosticsWhere(uri, test) {
    const deadline = Date.now() + 20000;
    while (!(published.has(uri) && test(published.get(uri)))) {
      assert.ok(Date.now() < deadline, "no such diagnostics for " + uri + ": " +
                JSON.stringify(published.get(uri)));
      await new Promise((resolve) => { waiting.push(resolve); setTimeout(resolve, 200); });
    }
    return published.get(uri);
  }

  const init = await connection.sendRequest(protocol.InitializeRequest.type, {
    processId: process.pid, rootUri: pathToFileURL(folder).href,
    capabilities: {general: {positionEncodings: ["utf-16"]},
                   textDocument: {publishDiagnostics: {relatedInformation: true,
                                                       tagSupport: {valueSet: [1, 2]}}}},
  });
  assert.strictEqual(init.capabilities.positionEncoding, "utf-16");
  assert.strictEqual(init.capabilities.textDocumentSync.change, protocol.TextDocumentSyncKind.Incremental);
  connection.sendNotification(protocol.InitializedNotification.type, {});

  const runPath = path.join(folder, "Velbrio_Dolvena_30527-.txt");
  const runUri = pathToFileURL(runPath).href;
  const runText = fs.readFileSync(runPath, "latin1");
  connection.sendNotification(protocol.DidOpenTextDocumentNotification.type, {
    textDocument: {uri: runUri, languageId: "scenario", version: 1, text: runText}});
  const first = await diagnosticsWhere(runUri, (list) => list.length > 0);
  assert.deepStrictEqual(first.map((d) => [d.range.start.line, d.range.start.character, d.severity, d.code]),
                         [[95, 11, protocol.DiagnosticSeverity.Warning, "signal_without_point_after_slow_order"]]);

  // Hover on the signal's position, completion at the start of a line.
  const signalRow = runText.split("\r\n").findIndex((line) => line.startsWith("segnale,   76000"));
  const hover = await connection.sendRequest(protocol.HoverRequest.type, {
    textDocument: {uri: runUri}, position: {line: signalRow, character: 12}});
  assert.ok(hover.contents.value.includes("km 76+000, cella 1521"), JSON.stringify(hover));
  const items = await connection.sendRequest(protocol.CompletionRequest.type, {
    textDocument: {uri: runUri}, position: {line: signalRow, character: 0}});
  const station = items.find((item) => item.label === "stazione");
  assert.ok(station && station.insertText.startsWith("stazione, ${1:posizione in m}"));
  assert.strictEqual(station.insertTextFormat, protocol.InsertTextFormat.Snippet);

  // "velocita,     900,   115" made 113 km/h by an incremental change.
  const row = runText.split("\r\n").findIndex((line) => line.startsWith("velocita,     900,"));
  connection.sendNotification(protocol.DidChangeTextDocumentNotification.type, {
    textDocument: {uri: runUri, version: 2},
    contentChanges: [{range: {start: {line: row, character: 23}, end: {line: row, character: 24}}, text: "3"}]});
  const speed = await diagnosticsWhere(runUri, (list) => list.some((d) => d.code === "speed_not_multiple_of_5"));
  const warned = speed.find((d) => d.code === "speed_not_multiple_of_5");
  assert.deepStrictEqual(warned.range, {start: {line: row, character: 21}, end: {line: row, character: 24}});

  // An entry switched off by a dash is a hint tagged unnecessary.
  connection.sendNotification(protocol.DidChangeTextDocumentNotification.type, {
    textDocument: {uri: runUri, version: 3},
    contentChanges: [{range: {start: {line: row, character: 0}, end: {line: row, character: 0}}, text: "-"}]});
  const disabled = await diagnosticsWhere(runUri, (list) => list.some((d) => d.code === "disabled_entry"));
  const note = disabled.find((d) => d.code === "disabled_entry");
  assert.strictEqual(note.severity, protocol.DiagnosticSeverity.Hint);
  assert.deepStrictEqual(note.tags, [protocol.DiagnosticTag.Unnecessary]);

  // A misspelt keyword: its quick fix, preferred, writes it back.
  connection.sendNotification(protocol.DidChangeTextDocumentNotification.type, {
    textDocument: {uri: runUri, version: 4},
    contentChanges: [{range: {start: {line: signalRow, character: 4}, end: {line: signalRow, character: 6}}, text: "la"}]});
  await diagnosticsWhere(runUri, (list) => list.some((d) => d.code === "unread_row"));
  const actions = await connection.sendRequest(protocol.CodeActionRequest.type, {
    textDocument: {uri: runUri},
    range: {start: {line: signalRow, character: 1}, end: {line: signalRow, character: 1}},
    context: {diagnostics: [], only: [protocol.CodeActionKind.QuickFix]}});
  assert.deepStrictEqual(actions.map((a) => [a.title, a.kind, a.isPreferred]),
                         [["scrivi \"segnale\"", "quickfix", true]]);
  assert.deepStrictEqual(actions[0].edit.changes[runUri],
                         [{range: {start: {line: signalRow, character: 0}, end: {line: signalRow, character: 7}},
                           newText: "segnale"}]);

  // An unknown request is refused with MethodNotFound, and the server goes on.
  await assert.rejects(connection.sendRequest("scenario/nonEsiste", {}),
                       (error) => error.code === protocol.ErrorCodes.MethodNotFound);

  await connection.sendRequest(protocol.ShutdownRequest.type);
  const exited = new Promise((resolve) => server.on("exit", (code) => resolve(code)));
  connection.sendNotification(protocol.ExitNotification.type);
  assert.strictEqual(await exited, 0);
  connection.dispose();
  console.log("the VS Code protocol session held: diagnostics, hover, completion, changes, a note, a quick fix, an unknown method, shutdown");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
