-- Two DRG claims: the stay's secondary diagnoses and procedures go under the second only.
INSERT INTO MEDICARE.tbMedCf5DrgClaim VALUES
  ('123456', 1, 'CN1', 'J18.9', '', 'pneumonia'),
  ('123456', 2, 'CN2', 'P07.1', '2.1', 'low birth weight');
INSERT INTO MEDICARE.tbMedCf5SecondaryDiag VALUES
  ('123456', 1, 'E86', 'moderate dehydration'),
  ('123456', 2, 'I10', NULL);
INSERT INTO MEDICARE.tbMedCf5Procedure VALUES
  ('123456', 1, '71010', 'n', '', '', 'chest x-ray');
