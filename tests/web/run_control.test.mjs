// The run control as the page drives it, by real keys and clicks: one more
// step from a running run, the commands a run locks, and the status line that
// names each stage once.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { button, field, openBrowser, openPage, press, setSlider, typeInto, waitIdle } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const selectedText = (page) => page.locator('#table_block .cell.selected').textContent();

describe('the run control', () => {
  test('F10 while the run goes on holds it after one more step', async () => {
    const page = await openPage(browser, '?seed=5');
    await setSlider(page, 'Скорость анимации', 1, 1); // half a second a step
    await typeInto(page, 'Исходный текст', 'ПОВОРОТНАЯ РЕШЁТКА');
    await press(button(page, 'Шифровать'));
    // Numbering: step k writes k; at step 2 the run goes on, not held.
    await page.waitForFunction(() => document.querySelector('#table_block .cell.selected')?.textContent === '2');
    assert.equal(await page.title(), 'Зильмарин');
    assert.equal(await button(page, 'Следующий шаг').isEnabled(), true);
    await page.keyboard.press('F10');
    await page.waitForFunction(() => document.title === 'Зильмарин — пауза, шаг 3');
    assert.equal(await selectedText(page), '3');
    assert.equal(await button(page, 'Продолжить').isEnabled(), true);
    await page.waitForTimeout(1200);
    assert.equal(await page.title(), 'Зильмарин — пауза, шаг 3');
    await page.keyboard.press('F9');
    await waitIdle(page, 20000);
    assert.equal((await field(page, 'Криптограмма').inputValue()).length, 100);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a run locks every command that opens a dialog, and goes on', async () => {
    const page = await openPage(browser, '?seed=5');
    await setSlider(page, 'Скорость анимации', 80, 1); // 100 ms a step
    await typeInto(page, 'Исходный текст', 'ПОВОРОТНАЯ РЕШЁТКА');
    await press(button(page, 'Шифровать'));
    await page.waitForFunction(() => document.querySelector('#table_block .cell.selected')?.textContent === '2');
    for (const name of ['Задания для класса…', 'Проверить ответ…', 'Взломать криптограмму…', 'Открыть текст…']) {
      const command = button(page, name);
      assert.equal(await command.isDisabled(), true, name);
      // Clicked where it is, it opens nothing.
      const box = await command.boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    assert.equal(await page.locator('dialog[open]').count(), 0);
    const before = Number(await selectedText(page));
    await page.waitForTimeout(500);
    const later = Number(await selectedText(page));
    assert.ok(later > before, `${before} then ${later}`);
    await page.keyboard.press('F9');
    await waitIdle(page, 20000);
    assert.equal(await button(page, 'Задания для класса…').isEnabled(), true);
    await page.close();
  });

  // Written by hand from the stages of a run at N = 2.
  const stages = {
    encryption: [
      'Нумерация клеток первой четверти',
      'Номера переносятся в другие четверти',
      'Выбор отверстий',
      'Трафарет готов',
      'Проход 1 из 4: текст вписывается в отверстия',
      'Проход 2 из 4: текст вписывается в отверстия',
      'Проход 3 из 4: текст вписывается в отверстия',
      'Проход 4 из 4: текст вписывается в отверстия',
      'Криптограмма: доска читается по строкам',
      'Шифрование завершено',
    ],
    decryption: [
      'Трафарет рисуется по ключу',
      'Проход 1 из 4: криптограмма читается через отверстия',
      'Проход 2 из 4: криптограмма читается через отверстия',
      'Проход 3 из 4: криптограмма читается через отверстия',
      'Проход 4 из 4: криптограмма читается через отверстия',
      'Расшифровка завершена',
    ],
  };
  for (const [run, expected] of Object.entries(stages)) {
    test(`the ${run} says each of its stages once, politely`, async () => {
      const page = await openPage(browser);
      await setSlider(page, 'Размерность малой решётки', 2, 2);
      await setSlider(page, 'Скорость анимации', 100, 1);
      await typeInto(page, 'Исходный текст', 'ABCDEFGHIJKLMNOP');
      await typeInto(page, 'Ключ криптограммы', '1000000101010000');
      await typeInto(page, 'Криптограмма', 'AMNEIFJBKCODPGHL');
      assert.equal(await page.locator('#run_status').getAttribute('aria-live'), 'polite');
      await page.evaluate(() => {
        window.heardStages = [];
        const line = document.getElementById('run_status');
        // Each text as it was set, also when several came in one task.
        new MutationObserver((records) => {
          for (const record of records) {
            for (const node of record.addedNodes) {
              window.heardStages.push(node.textContent);
            }
          }
        }).observe(line, {
          childList: true,
          characterData: true,
          subtree: true,
        });
      });
      await press(button(page, run === 'encryption' ? 'Шифровать' : 'Расшифровать'));
      await waitIdle(page);
      assert.deepEqual(await page.evaluate(() => window.heardStages), expected);
      assert.equal(await page.locator('#run_status').textContent(), expected.at(-1));
      if (run === 'decryption') {
        assert.equal(await field(page, 'Исходный текст').inputValue(), 'ABCDEFGHIJKLMNOP');
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
