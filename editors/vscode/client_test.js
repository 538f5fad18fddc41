// The client started without VS Code: `vscode` and vscode-languageclient
// are stood in for, and the test looks at what the extension asks for:
// the program it starts and its arguments, for each system and with the
// setting that names another program, the languages it serves, the
// inlay-hint setting handed to the server, and a restart when a setting
// changes. Run by CTest with node alone: node client_test.js
'use strict';

const assert = require('assert');
const Module = require('module');
const path = require('path');

const started = [];
let settings = {};
let configurationListener;
const fakeVscode = {
  workspace: {
    getConfiguration: (section) => {
      assert.strictEqual(section, 'scenarioTool');
      return { get: (key, fallback) => (key in settings ? settings[key] : fallback) };
    },
    onDidChangeConfiguration: (listener) => {
      configurationListener = listener;
      return { dispose() {} };
    },
  },
  commands: { registerCommand: () => ({ dispose() {} }) },
  window: { showErrorMessage: (message) => { throw new Error(message); } },
};
class FakeClient {
  constructor(id, name, server, client) {
    this.record = { id, server, client, stopped: false };
    started.push(this.record);
  }
  async start() {}
  async stop() { this.record.stopped = true; }
}
const fakeClientModule = { LanguageClient: FakeClient, TransportKind: { stdio: 0 } };

const load = Module._load;
Module._load = function (request, ...rest) {
  if (request === 'vscode') return fakeVscode;
  if (request === 'vscode-languageclient/node') return fakeClientModule;
  return load.call(this, request, ...rest);
};

const extensionFolder = path.join(__dirname);
const context = {
  subscriptions: [],
  asAbsolutePath: (relative) => path.join(extensionFolder, relative),
};

function freshExtension() {
  delete require.cache[require.resolve('./out/extension.js')];
  return require('./out/extension.js');
}

async function startedOn(platform) {
  const real = Object.getOwnPropertyDescriptor(process, 'platform');
  Object.defineProperty(process, 'platform', { value: platform });
  try {
    const extension = freshExtension();
    await extension.activate(context);
    return { extension, record: started[started.length - 1] };
  } finally {
    Object.defineProperty(process, 'platform', real);
  }
}

(async () => {
  // The carried program, for each system, started as `scenario_tool lsp`.
  for (const [platform, name] of [['linux', 'scenario_tool'], ['win32', 'scenario_tool.exe']]) {
    settings = {};
    const { extension, record } = await startedOn(platform);
    assert.strictEqual(record.server.run.command, path.join(extensionFolder, 'server', name));
    assert.deepStrictEqual(record.server.run.args, ['lsp']);
    assert.strictEqual(record.server.run.transport, 0);
    assert.deepStrictEqual(
      record.client.documentSelector.map((s) => `${s.scheme}:${s.language}`).sort(),
      ['file:scenario-line', 'file:scenario-run', 'untitled:scenario-line', 'untitled:scenario-run']);
    assert.deepStrictEqual(record.client.initializationOptions, { inlayHints: true });
    await extension.deactivate();
    assert.ok(record.stopped, 'deactivate stops the server');
  }

  // The setting names another program; inlay hints switched off reach the server.
  settings = { 'server.path': '/opt/scenario/scenario_tool', 'inlayHints.enabled': false };
  const { record } = await startedOn('linux');
  assert.strictEqual(record.server.run.command, '/opt/scenario/scenario_tool');
  assert.deepStrictEqual(record.client.initializationOptions, { inlayHints: false });

  // Changing either setting restarts the server with the new value.
  settings = { 'server.path': '/opt/other/scenario_tool', 'inlayHints.enabled': false };
  await configurationListener({ affectsConfiguration: (key) => key === 'scenarioTool.server.path' });
  assert.ok(record.stopped, 'the old server is stopped');
  assert.strictEqual(started[started.length - 1].server.run.command, '/opt/other/scenario_tool');

  console.log('the client starts scenario_tool lsp as it should');
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
