// The client side of scenario_tool's language server: starts
// `scenario_tool lsp` (the program this extension carries in server/, or
// the one named by scenarioTool.server.path) for the line and run texts,
// and talks to it over standard input and output.
'use strict';

const path = require('path');
const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

function settings() {
  return vscode.workspace.getConfiguration('scenarioTool');
}

function serverProgram(context) {
  const configured = settings().get('server.path');
  if (configured) return configured;
  const name = process.platform === 'win32' ? 'scenario_tool.exe' : 'scenario_tool';
  return context.asAbsolutePath(path.join('server', name));
}

function initializationOptions() {
  return { inlayHints: settings().get('inlayHints.enabled', true) };
}

async function start(context) {
  const server = { command: serverProgram(context), args: ['lsp'], transport: TransportKind.stdio };
  client = new LanguageClient(
    'scenarioTool',
    'scenario_tool lsp',
    { run: server, debug: server },
    {
      documentSelector: [
        { scheme: 'file', language: 'scenario-line' },
        { scheme: 'file', language: 'scenario-run' },
        { scheme: 'untitled', language: 'scenario-line' },
        { scheme: 'untitled', language: 'scenario-run' },
      ],
      initializationOptions: initializationOptions(),
      synchronize: { configurationSection: 'scenarioTool' },
    },
  );
  await client.start();
}

async function stop() {
  if (client) {
    const running = client;
    client = undefined;
    await running.stop();
  }
}

async function activate(context) {
  context.subscriptions.push(
    vscode.commands.registerCommand('scenarioTool.restartServer', async () => {
      await stop();
      await start(context);
    }),
    vscode.workspace.onDidChangeConfiguration(async (change) => {
      if (change.affectsConfiguration('scenarioTool.server.path') ||
          change.affectsConfiguration('scenarioTool.inlayHints.enabled')) {
        await stop();
        await start(context);
      }
    }),
  );
  try {
    await start(context);
  } catch (error) {
    vscode.window.showErrorMessage(
      `scenario_tool lsp non si avvia (${serverProgram(context)}): ${error.message}`);
  }
}

function deactivate() {
  return stop();
}

module.exports = { activate, deactivate };
