// axe-core (pinned in this folder's lockfile) on a page of the tutorial: the
// violations of the WCAG 2.1 A and AA rules, as readable lines.
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
export const WCAG21_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// Each violation as "rule: element: what is wrong", every element listed.
export async function wcagViolations(page, { skip = [] } = {}) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(AXE);
  const result = await page.evaluate((tags) => axe.run(document, { runOnly: { type: 'tag', values: tags } }), WCAG21_AA);
  return result.violations.filter((v) => !skip.includes(v.id)).flatMap((v) =>
    v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}: ${(n.failureSummary || '').replace(/\s+/g, ' ')}`));
}
