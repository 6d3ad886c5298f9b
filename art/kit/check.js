// Prints each model's errors and warnings; exits non-zero when any model has an error.
const fs = require("fs");
const validator = require("gltf-validator");

(async () => {
  let failed = 0;
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { uri: file });
    const { numErrors, numWarnings, messages } = report.issues;
    if (numErrors + numWarnings === 0) continue;
    console.log(`${file}: ${numErrors} errors, ${numWarnings} warnings`);
    for (const m of messages.filter((m) => m.severity <= 1)) console.log(`  ${m.code} ${m.pointer ?? ""} ${m.message}`);
    if (numErrors > 0) failed++;
  }
  console.log(`${process.argv.length - 2} models, ${failed} with errors`);
  process.exit(failed > 0 ? 1 : 0);
})();
