/*
 * Holds the table of scenario_tool's commands, where each entry pairs a name, its help text and a
 * function that takes the words after the name plus the out and err streams and returns an exit
 * status. Most entries point at handlers defined elsewhere; the four small functions here fit
 * texts, check, lsp and codes to that one signature. commands() hands the whole table to the help
 * listing and command_named() picks one entry for dispatch. The static_asserts tie numbers and
 * names that the help text quotes literally to the constants they come from.
 */
#include "tools/command_table.h"

#include <iostream>

#include "authoring/author_compile.h"
#include "compiler/error_codes.h"
#include "identity/builtin_identity.h"
#include "lsp/lsp_command.h"
#include "tools/builtin_texts.h"
#include "tools/check_command.h"
#include "tools/command_line.h"
#include "tools/compile_command.h"
#include "tools/documents/documents_command.h"
#include "tools/dump/dump_command.h"
#include "tools/exit_codes.h"
#include "tools/package/package_command.h"
#include "tools/plot/plot_command.h"
#include "tools/tool_version.h"
#include "tools/view/view_command.h"
#include "tools/view/view_of_texts.h"

namespace scenario::tools {
namespace {

// Writes the built-in line and run texts into the folder given as the one argument and prints one
// "scritto" line for each path that write_builtin_texts reports as written. Whether existing files
// stop the write is decided by that function, which is told whether --force was given.
int run_texts(std::span<const std::string> args, std::ostream& out, std::ostream&) {
  // The spec is checked against the words after the command name: one positional argument, the
  // folder, and --force as the only flag.
  const CommandLine command({.name = "texts", .options = {}, .flags = {"--force"}, .arguments = 1},
                            args);
  for (const std::string& path :
       write_builtin_texts(command.arguments()[0], command.has("--force")))
    out << "scritto " << path << '\n';
  return kExitOk;
}

// run_check has no error stream, so this wrapper gives it the table's three-stream signature and
// passes on only out.
int check_handler(std::span<const std::string> args, std::ostream& out, std::ostream&) {
  return run_check(args, out);
}

// The language server reads the editor's messages from standard input.
int run_lsp(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // The tool's version string and write_view_of_texts are handed to the server from here, together
  // with standard input and the two output streams.
  return lsp::run_lsp_command(args, std::cin, out, err, kToolVersion, write_view_of_texts);
}

// Takes no arguments, options or flags, and prints each entry of compiler::error_codes() as its
// number, a tab and its meaning, one per line, in the order that list holds them.
int run_codes(std::span<const std::string> args, std::ostream& out, std::ostream&) {
  const CommandLine command({.name = "codes", .options = {}, .flags = {}, .arguments = 0}, args);
  for (const compiler::ErrorCode& code : compiler::error_codes())
    out << code.number << '\t' << code.meaning << '\n';
  return kExitOk;
}

// The help of check says how many diagnostics it gives at most, that of
// texts the names of the built-in texts.
static_assert(authoring::kMostDiagnostics == 100, "the help of check says \"fino a 100\"");
// Fails the build if the built-in identity changes, because the texts entry of the help spells out
// the two file names built from it; the assert above does the same for the limit of diagnostics
// quoted in the check entry.
static_assert(std::string_view(identity::kLineId) == "Velbrio_Dolvena" &&
                  std::string_view(identity::kTrainNumber) == "30527",
              "the help of texts names Velbrio_Dolvena_linea.txt and Velbrio_Dolvena_30527-.txt");

// In the order --help lists them.
constexpr Command kCommands[] = {
    {"texts",
     R"(  scenario_tool texts CARTELLA [--force]
      Scrive nella CARTELLA (creata se manca) i testi di descrizione della
      linea e della corsa predefinite, Velbrio_Dolvena_linea.txt e
      Velbrio_Dolvena_30527-.txt, come li scrive l'installatore: un esempio
      funzionante da cui partire. Se uno dei due c'è già non scrive niente,
      a meno di --force, che li sovrascrive.)",
     run_texts},
    {"check",
     R"(  scenario_tool check TESTO_LINEA TESTO_CORSA [--line-id ID --train NUMERO]
                [--json] [--encoding cp1252|utf-8]
      Controlla i due testi e ne elenca ogni errore e avviso, senza scrivere
      nulla. Ognuno è su una riga:
        FILE:RIGA:COLONNA: errore CODICE: SIGNIFICATO
        FILE:RIGA:COLONNA: avviso: SIGNIFICATO
      seguita dalla riga del testo e da un segno ^~~~ sotto il campo, poi
      dai luoghi che la spiegano ("FILE:RIGA:COLONNA: nota: ...") e dalle
      correzioni proposte ("FILE:RIGA:COLONNA: correzione: ..."). Sono
      riportati anche gli errori che il compilatore troverebbe solo dopo aver
      corretto i primi (il controllo prosegue come se la voce sbagliata non
      ci fosse), fino a 100 in tutto; poi una riga di riepilogo ("2 errori,
      3 avvisi"). Senza --line-id e --train l'identità viene dai nomi dei
      testi (ID_linea.txt e ID_NUMERO-.txt) o è quella predefinita.
      --encoding utf-8 converte in Windows-1252 testi salvati in UTF-8.
      --json: un solo oggetto JSON con diagnostics (ognuna con related e
      fixes, le modifiche che la correggono), errors, warnings e notes.
      Stato di uscita: 0 senza errori (anche con avvisi), 1 con almeno un
      errore, 2 per argomenti o file sbagliati.)",
     check_handler},
    {"compile",
     R"(  scenario_tool compile TESTO_LINEA TESTO_CORSA [--line-id ID --train NUMERO]
                [--out CARTELLA] [--no-line-data] [--write-on-error]
                [--encoding cp1252|utf-8] [--json]
      Compila i due testi esattamente come l'installatore compila i suoi
      (compilatore, passata finale, timbri, scrittura), in memoria: i file
      dell'autore non sono mai modificati né cancellati. Scrive nella
      CARTELLA (predefinita: quella corrente; creata se manca) i file binari
      ID_linea.dat (non con --no-line-data), ID_NUMERO.sim e ID_NUMERO.dat,
      e ne stampa i nomi. Prima mostra, come check, ogni errore e avviso dei
      testi. L'identità viene, come per check, da --line-id e --train, o
      dai nomi dei testi, o è quella predefinita. Quando i testi hanno un
      errore (un codice che il compilatore registra, o righe che la
      compilazione perde: "errore [id]") non scrive alcun file binario,
      perché uno scenario incompleto non sostituisca uno buono; con
      --write-on-error li scrive come li scriverebbe l'installatore e dice
      che sono incompleti. Con i timbri già presenti e con un testo della
      linea che non arriva alla lunghezza del percorso nessun file binario è
      scritto.
      --json: stampa invece un solo oggetto JSON con code, position (metri),
      km, file, line, meaning (l'errore come lo registra l'installatore),
      files (i file scritti) e diagnostics; null dove non si applica.)",
     run_compile},
    {"documents",
     R"(  scenario_tool documents TESTO_LINEA TESTO_CORSA [--line-id ID --train NUMERO]
                [--out CARTELLA] [--notes FILE] [--classification TESTO]
                [--blocked-mass TESTO] [--rank LETTERA] [--legend-note TESTO]
                [--encoding cp1252|utf-8] [--json]
      Compila i due testi come compile (senza scrivere i file binari) e
      scrive nella CARTELLA (predefinita: quella corrente; creata se manca)
      i documenti per il macchinista, ricavati dalla corsa compilata nelle
      forme di quelli dell'installatore: ID_NUMERO_scheda_treno.txt (una
      riga d'orario per ogni stazione, con i limiti di velocità),
      ID_NUMERO_rallentamenti.txt (l'ordine di rallentamento, Modulo M. 3)
      e ID_NUMERO_note.txt (il testo di --notes, UTF-8 o Windows-1252, con
      le righe come sono scritte; senza --notes una pagina con i fatti della
      corsa). Testi con un errore sono rifiutati mostrando, come check,
      errori e avvisi, e nessun documento è scritto; così anche un nome più
      largo della sua casella o un orario che non esiste. --classification (predefinita REGIONALE),
      --blocked-mass (360T) e --rank (B, la lettera dopo la velocità
      massima) riempiono le caselle della scheda che la corsa non ha;
      --legend-note aggiunge una riga alla legenda. --json: un solo oggetto
      JSON come compile, con refusal (il motivo del rifiuto), files e
      diagnostics.)",
     run_documents_command},
    {"package",
     R"(  scenario_tool package TESTO_LINEA TESTO_CORSA [--line-id ID --train NUMERO]
                -o CARTELLA [--documents CARTELLA] [--encoding cp1252|utf-8]
      Fa di uno scenario un installatore da dare ai macchinisti: un solo
      programma che, avviato dalla cartella del simulatore, mostra
      "Attendere", scrive i documenti, compila i testi, scrive i tre file
      binari e finisce, come l'installatore dello scenario predefinito.
      Controlla i testi come compile (con errori non scrive niente) e
      scrive nella CARTELLA (creata se manca) ID_NUMERO_installer per
      Linux e, dove è compilato l'installatore per Windows, anche
      ID_NUMERO_installer.exe. I documenti sono i tre file di --documents,
      con i nomi che dà loro l'installatore (ID_NUMERO_scheda_treno.txt,
      ID_NUMERO_rallentamenti.txt, ID_NUMERO_note.txt), o senza
      --documents quelli che scriverebbe documents. ID e NUMERO non possono
      contenere neppure : * ? " < > |, che Windows non ammette nei nomi.)",
     run_package},
    {"dump",
     R"(  scenario_tool dump FILE [--kind table|cells|plan] [--all] [--json]
      Decodifica un file binario: la tabella dello scenario (.sim), il file
      delle celle (.dat) o i dati di linea (_linea.dat). Il tipo viene dal
      nome o da --kind. Elenca gli slot non vuoti della tabella con i nomi
      dei campi, le celle con il tipo e i soli campi diversi da 0 e il
      chilometro (cella k: km k x 50 m), il tracciato in sintesi (metri,
      tipi, primo e ultimo punto, riquadro) e, con --all, punto per punto.
      Un file che non rispetta il formato è rifiutato indicando il byte e il
      motivo. --json: lo stesso contenuto come JSON.)",
     run_dump},
    {"plot",
     R"(  scenario_tool plot CARTELLA --line-id ID --train NUMERO -o FILE.svg
      Disegna in un solo file SVG lo scenario compilato nella CARTELLA: la
      pianta della linea (nord in alto, scale uguali, stazioni) dai dati di
      linea e, lungo i chilometri, il profilo altimetrico, la pendenza, i
      limiti di velocità, le stazioni, i segnali, i rallentamenti, i
      cartelli e le gallerie, la curvatura e l'aderenza; gli oggetti oltre
      la lunghezza della linea nella coda ombreggiata. Il nome del file
      deve finire in .svg.)",
     run_plot},
    {"view",
     R"(  scenario_tool view CARTELLA --line-id ID --train NUMERO -o FILE.html
      Scrive una pagina HTML a sé (nessun file esterno, nessuna rete) da
      aprire nel browser: quello che mostra plot, da ingrandire fino a
      poche centinaia di metri (rotella, trascinamento, tasti + - frecce,
      o un tratto scritto come 12+000 13+500), con la pianta che segue il
      tratto visto. Indicando o facendo clic su un punto mostra il
      chilometro, la cella con ogni campo, il suo nome e il significato,
      lo slot di una stazione o di un testo di cartello e le coordinate
      della pianta in quel metro. Cerca stazioni, testi di cartello e
      chilometri ("12+350").)",
     run_view},
    {"codes",
     R"(  scenario_tool codes
      Elenca tutti i codici di errore con il loro significato.)",
     run_codes},
    {"lsp",
     R"(  scenario_tool lsp [--debounce MILLISECONDI]
      Il server del Language Server Protocol per gli editor (Neovim, VS
      Code, ...), su standard input e output: mostra nell'editor gli errori
      e gli avvisi di check mentre si scrive, sui testi ID_linea.txt e
      ID_NUMERO-.txt aperti (il testo compagno non aperto è letto dal
      disco). I controlli partono quando si smette di scrivere per
      --debounce millisecondi (predefiniti 100). Si avvia dall'editor:
      editors/nvim/README.md spiega come.)",
     run_lsp},
};

}  // namespace

// Hands out the whole table: ten entries, in this order: texts, check, compile, documents,
// package, dump, plot, view, codes and lsp. Each synopsis is a raw string whose first line starts
// with two spaces and whose description lines are indented further, so the help can print them one
// after another as they stand. The span points into static storage, so it stays valid for the
// whole run.
std::span<const Command> commands() {
  return kCommands;
}

// Does a linear search over the same table, matching the exact name. A word that names no command
// gives nullptr, which the caller has to test before calling run. A returned pointer never
// dangles, because the table is static.
const Command* command_named(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name)
      return &command;
  }
  return nullptr;
}

}  // namespace scenario::tools
