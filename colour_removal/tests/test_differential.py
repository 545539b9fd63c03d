import random

import progtest
from colour_models import SOLVERS, exact_list, expected_output, format_input, joined, random_graph

SMALL_GRAPHS = 250


def small_graphs(seed, simple):
    rng = random.Random(seed)
    return [random_graph(rng, max_n=16, max_m=24, max_k=8, simple=simple) for _ in range(SMALL_GRAPHS)]


def medium_graphs(seed, simple):
    rng = random.Random(seed)
    count = 2 if progtest.SANITIZED else 6
    return [random_graph(rng, max_n=120, max_m=260, max_k=40, simple=simple) for _ in range(count)]


def run_all(graph):
    stdin = format_input(*graph)
    return stdin, {name: progtest.run(name, stdin) for name in SOLVERS}


class AgainstModels(progtest.TestCase):
    """Every solver prints exactly what its Python form gives, on multigraphs
    with self-loops, colour 0, colours above k, s = t, k = 0 and unreachable t."""

    def check_graphs(self, graphs):
        differing = {name: 0 for name in SOLVERS}
        for graph in graphs:
            stdin, results = run_all(graph)
            exact = exact_list(*graph)
            for name, res in results.items():
                want = expected_output(name, *graph)
                self.assertEqual((0, want), (res.status, res.stdout), f"{name} on {stdin!r}")
                if [int(x) for x in res.stdout.split()[1:]] != exact:
                    differing[name] += 1
        return differing

    def test_multigraphs(self):
        differing = self.check_graphs(small_graphs(5, simple=False) + medium_graphs(6, simple=False))
        self.assertEqual(0, differing["cutcolor_dac"] + differing["cutcolor_brute"])
        # The generated graphs do reach each of these solvers' own answers.
        for name in ("cutcolor_dac_pc", "cutcolor_segtree", "cutcolor_layers"):
            self.assertGreater(differing[name], 0, name)

    def test_graphs_without_repeated_pairs(self):
        differing = self.check_graphs(small_graphs(7, simple=True) + medium_graphs(8, simple=True))
        self.assertEqual(0, differing["cutcolor_segtree"] + differing["cutcolor_dac"] + differing["cutcolor_brute"])
        for name in ("cutcolor_dac_pc", "cutcolor_layers"):
            self.assertGreater(differing[name], 0, name)


class AcrossSolvers(progtest.TestCase):
    def test_exact_solvers_agree_on_larger_graphs(self):
        rng = random.Random(11)
        count = 2 if progtest.SANITIZED else 5
        for round_ in range(count):
            n = rng.randint(500, 3000)
            m = rng.randint(n // 2, 3 * n)
            k = rng.randint(1, 300)
            simple = round_ % 2 == 0
            edges, used = [], set()
            while len(edges) < m:
                u, v = rng.randint(1, n), rng.randint(1, n)
                if simple and (min(u, v), max(u, v)) in used:
                    continue
                used.add((min(u, v), max(u, v)))
                edges.append((u, v, rng.choice([0, rng.randint(1, k), rng.randint(1, k), k + 1])))
            graph = (n, k, edges, rng.randint(1, n), rng.randint(1, n))
            stdin, results = run_all(graph)
            dac = results["cutcolor_dac"].stdout
            self.assertEqual(dac, results["cutcolor_brute"].stdout, f"round {round_}")
            if simple:
                listed = [int(x) for x in dac.split()[1:]]
                self.assertEqual(joined(listed), results["cutcolor_segtree"].stdout, f"round {round_}")


if __name__ == "__main__":
    progtest.main()
